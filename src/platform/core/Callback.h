#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Handle.h"

namespace platform {

/// The owner to name for the deferred calls of static managers, which live for the whole run.
inline constexpr struct Forever {
} forever;

/// Whoever a deferred call belongs to: a `Tracked` object, or `forever`.
class Owner {
public:
    Owner(Forever) {}
    Owner(const Tracked* object) : id_(object->lifeId()) {}
    Owner(const Tracked& object) : id_(object.lifeId()) {}

    bool isAlive() const { return id_.isNone() || id_.isAlive(); }
    bool operator==(const Owner&) const = default;

private:
    LifeId id_;
};

/// What tells one callback from another: its owner and its function. Each lambda that is bound is a new function.
class CallbackId {
public:
    CallbackId() = default;
    template <class Result, class... Params>
    CallbackId(Result (*function)(Params...)) {
        remember(function);
    }
    template <class Method>
    requires std::is_member_function_pointer_v<Method> CallbackId(Owner owner, Method method) : owner_(owner) {
        remember(method);
    }

    /// An id equal to no other.
    static CallbackId unique(Owner owner);

    Owner owner() const { return owner_; }
    bool operator==(const CallbackId&) const = default;

private:
    template <class Pointer>
    void remember(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(function_));
        std::memcpy(function_.data(), &pointer, sizeof(pointer));
    }

    Owner owner_ = forever;
    std::array<uintptr_t, 2> function_{};
};

/// A call for later, dropped when its owner has died by then. Made in one of four ways:
///
///     {this, &DShopPanel::refresh}     {this, [=] { ... }}     &ShopManager::refresh     {forever, [=] { ... }}
///
/// The function takes all of `Args` or none of them. It may replace or destroy the callback that is running it.
template <class... Args>
class Callback {
    template <class... Bound>
    static constexpr bool kAccepts = std::is_invocable_v<Bound..., Args...> || std::is_invocable_v<Bound...>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Result, class... Params>
    requires kAccepts<Result (*)(Params...)> Callback(Result (*function)(Params...))
        : id_(function), function_(adapt(function)) {}

    template <std::derived_from<Tracked> Object, class Method>
    requires std::is_member_function_pointer_v<Method> && kAccepts<Method, Object*> Callback(Object* owner,
                                                                                             Method method)
        : id_(owner, method), function_(adapt(method, owner)) {}

    template <class Lambda>
    requires std::is_class_v<Lambda> && kAccepts<Lambda&> Callback(Owner owner, Lambda lambda)
        : id_(CallbackId::unique(owner)), function_(adapt(std::move(lambda))) {}

    /// True while there is a function and its owner lives.
    explicit operator bool() const { return function_ && id_.owner().isAlive(); }

    /// Makes the call, or does nothing when the callback tests false. Exceptions reach the caller.
    void operator()(Args... args) const {
        if (!*this) return;
        const std::shared_ptr<Function> running = function_;
        running->call(std::forward<Args>(args)...);
    }

    const CallbackId& id() const { return id_; }
    bool operator==(const Callback& other) const { return id_ == other.id_; }

private:
    struct Function {
        virtual ~Function() = default;
        virtual void call(Args... args) = 0;
    };

    template <class Target, class Object>
    struct Adapted final : Function {
        Adapted(Target target, Object object) : target(std::move(target)), object(object) {}

        void call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_null_pointer_v<Object>) {
                if constexpr (std::is_invocable_v<Target&, Args...>) {
                    target(std::forward<Args>(args)...);
                } else {
                    target();
                }
            } else if constexpr (std::is_invocable_v<Target, Object, Args...>) {
                (object->*target)(std::forward<Args>(args)...);
            } else {
                (object->*target)();
            }
        }

        Target target;
        Object object;
    };

    // Not `make_shared`: it would add a control-block class for every lambda in the program.
    template <class Target, class Object = std::nullptr_t>
    static std::shared_ptr<Function> adapt(Target target, Object object = nullptr) {
        Function* function = new Adapted<Target, Object>(std::move(target), object);
        return std::shared_ptr<Function>(function);
    }

    CallbackId id_;
    std::shared_ptr<Function> function_;
};

using Action = Callback<>;

}  // namespace platform
