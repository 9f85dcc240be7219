#pragma once

#include <utility>

#include "platform/core/Handle.h"

namespace platform {

/// The base of whatever a `Ref` owns. When the last `Ref` goes the object is retired at once, but freed only at the
/// end of the frame, so none of its own calls is ever left running on freed memory.
class Shared : public Tracked {
public:
    Shared() = default;
    Shared(const Shared& other) : Tracked(other) {}
    Shared& operator=(const Shared&) { return *this; }

private:
    template <class T>
    friend class Ref;
    friend void freeRetiredObjects();

    void addOwner() { ++owners_; }
    void dropOwner() {
        if (--owners_ == 0) scheduleFree();
    }
    void scheduleFree();

    int owners_ = 1;  // Its maker. So a `Ref` to a static object, or one made in a constructor, frees nothing.
    bool isFreeScheduled_ = false;
};

/// Frees the objects that have lost their last `Ref`. The frame calls this at its end.
void freeRetiredObjects();

/// A pointer that shares ownership. Using an empty one throws. `T` need only be declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : Ref(object, object) {}
    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}
    Ref(const Ref& other) : Ref(other.object_, other.counted_) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.object_, other.counted_) {}
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    ~Ref() {
        if (counted_) counted_->dropOwner();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    /// Takes over an object fresh from `new`. Prefer `makeRef`.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object_ = object;
        ref.counted_ = object;
        return ref;
    }

    T* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!object_) fail("Used a missing {}", typeName<T>());
        return *object_;
    }

    /// The object as a `U`; empty when it is something else.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(object_);
    }

    template <class U>
    requires std::convertible_to<T*, U*>
    operator Handle<U>() const { return object_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.object_ == b.object_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    template <class U>
    bool operator==(U* object) const {
        return object_ == object;
    }
    template <class U>
    bool operator==(const Handle<U>& handle) const {
        return object_ == handle.get();
    }

private:
    template <class U>
    friend class Ref;

    Ref(T* object, Shared* counted) : object_(object), counted_(counted) {
        if (counted_) counted_->addOwner();
    }

    T* object_ = nullptr;
    Shared* counted_ = nullptr;
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
    size_t operator()(const platform::Ref<T>& ref) const noexcept { return std::hash<T*>{}(ref.get()); }
};
