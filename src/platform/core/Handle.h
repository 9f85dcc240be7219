#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/core/Failure.h"

namespace platform {

/// Names one life of one `Tracked` object. The default id names none.
struct LifeId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool isAlive() const { return generation != 0 && generations[slot] == generation; }
    bool isNone() const { return generation == 0; }
    auto operator<=>(const LifeId&) const = default;

private:
    friend class Tracked;
    static const uint32_t* generations;
};

/// The base of whatever handles point to and of whatever owns deferred calls. Main thread only.
/// A copy is a new object with a life of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    LifeId lifeId() const { return id_; }
    bool isAlive() const { return id_.isAlive(); }

protected:
    /// Ends this object's life ahead of its destructor: handles test false, and the calls it owns are dropped.
    void retire();

private:
    LifeId id_;
};

/// A pointer that does not own. It tests false once its object is destroyed, and using an empty one throws.
/// It is trivially copyable, and `T` need only be declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* object) : object_(object), id_(object ? object->lifeId() : LifeId{}) {}
    template <std::derived_from<T> U>
    Handle(U& object) : Handle(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.get()) {}

    /// The object, or null when there is none any more.
    T* get() const { return id_.isAlive() ? object_ : nullptr; }
    explicit operator bool() const { return id_.isAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!id_.isAlive()) fail("Used {} {}", id_.isNone() ? "a missing" : "a destroyed", typeName<T>());
        return *object_;
    }

    /// The object as a `U`; empty when it is something else.
    template <class U>
    Handle<U> as() const {
        return dynamic_cast<U*>(get());
    }

    LifeId lifeId() const { return id_; }

    /// Handles to destroyed objects are all equal to the empty one.
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    T* object_ = nullptr;
    LifeId id_;
};

/// A downcast that throws, naming both types, when the object is something else.
template <class To, class From>
To& checkedCast(From& object) {
    if (auto* cast = dynamic_cast<To*>(&object)) return *cast;
    fail("Expected a {}, found a {}", typeName<To>(), nameOf(typeid(object)));
}

}  // namespace platform

/// A handle changes its value when its object dies, so maps are keyed by `LifeId` instead.
template <>
struct std::hash<platform::LifeId> {
    size_t operator()(platform::LifeId id) const noexcept { return (size_t{id.generation} << 32) | id.slot; }
};
