#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/Ref.h"

namespace platform {

/// A loose value that keeps its kind: none, bool, `uint8_t`, `int16_t`, `int`, `float`, text, `Action`, a `Ref`, a
/// `Handle`, or any other copyable thing (a `Vec3`, a list, a pointer to a table row, an enumerator).
///
///     if (param.is<int16_t>()) showItem(param.as<int16_t>());
///     if (Ref<EquipData> piece = param.ref<EquipData>()) showPiece(*piece);
///
/// An empty `Ref`, `Handle`, `Action`, pointer or optional makes none.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : held_(std::string(text)) {}
    Value(std::string_view text) : held_(std::string(text)) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(Action action) {
        if (action) held_ = std::move(action);
    }
    template <class T>
    Value(const Ref<T>& object) {
        if (object) held_ = Ref<Shared>(object);
    }
    template <class T>
    Value(const Handle<T>& object) {
        if (object) held_ = Handle<Tracked>(object);
    }
    template <class T>
    Value(const std::optional<T>& value) {
        if (value) *this = *value;
    }
    /// A pointer to a `Shared` is kept as a `Ref`, to another `Tracked` as a `Handle`, and any other as it is.
    template <class T>
    requires std::is_class_v<T> Value(T* pointer) {
        if (!pointer) return;
        if constexpr (std::derived_from<T, Shared>) {
            held_ = Ref<Shared>(pointer);
        } else if constexpr (std::derived_from<T, Tracked>) {
            held_ = Handle<Tracked>(pointer);
        } else {
            held_ = pointer;
        }
    }
    template <class T>
    requires(!std::is_pointer_v<T> && !std::derived_from<T, Tracked> && !std::same_as<T, Value> &&
             !std::derived_from<T, std::string>) Value(T value)
        : held_(std::move(value)) {}

    bool isNone() const { return !held_.has_value(); }

    /// Whether it holds exactly a `T`. Text is `std::string`.
    template <class T>
    bool is() const {
        return tryAs<T>() != nullptr;
    }

    /// The `T` that it holds, or null.
    template <class T>
    const T* tryAs() const {
        return std::any_cast<T>(&held_);
    }

    /// The `T` that it holds. Throws, naming both kinds, when it holds anything else.
    template <class T>
    const T& as() const {
        if (const T* value = tryAs<T>()) return *value;
        failToBe(typeid(T));
    }

    /// The `T` that it holds, or `fallback`.
    template <class T>
    T valueOr(T fallback) const {
        const T* value = tryAs<T>();
        return value ? *value : fallback;
    }

    /// Whether it holds an 8-, 16- or 32-bit integer.
    bool isInteger() const;

    /// Such an integer, widened. Throws when it holds anything else.
    int toInt() const;

    /// The object that it holds, if that is a living `T`.
    template <class T>
    Handle<T> handle() const {
        return dynamic_cast<T*>(object());
    }
    template <class T>
    Ref<T> ref() const {
        return dynamic_cast<T*>(object());
    }

    /// For logs: the value of plain kinds, and the type's name for the others.
    std::string describe() const;

    /// Equal when both are none, the same object, or of the same plain kind with the same value.
    bool operator==(const Value& other) const;

private:
    Tracked* object() const;
    [[noreturn]] void failToBe(const std::type_info& wanted) const;

    std::any held_;
};

}  // namespace platform
