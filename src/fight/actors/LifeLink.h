#pragma once

#include "Game.h"

namespace GameWorld::GameScripts::GameObjects {

/// A link to a pooled scene object that holds for one of its lives. A pooled object comes back with a fresh gid, so
/// the link keeps the gid it was made with and reads as absent once the object lives again as another.
///
///     LifeLink<MonsterObject> target = *monster;
///     if (MonsterObject* same = target.get()) same->setDead(nullptr);
template <class T>
class LifeLink {
public:
    LifeLink() = default;
    LifeLink(T& object) : object_(&object), gid_(object.objectGid) {}
    /// Null makes an empty link.
    LifeLink(T* object) {
        if (object) *this = LifeLink(*object);
    }

    /// The object in the life that the link was made with, until it is removed from the scene.
    T* get() const {
        T* object = ofLife();
        return object && !object->isDisposed ? object : nullptr;
    }
    /// The same, also once removed and waiting in its pool: that life is over only when the pool hands it out again.
    T* ofLife() const { return object_ && object_->objectGid == gid_ ? object_.get() : nullptr; }
    /// The gid of that life; 0 for an empty link.
    int gid() const { return gid_; }

    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    bool operator==(const LifeLink&) const = default;

private:
    Handle<T> object_;
    int gid_ = 0;
};

}  // namespace GameWorld::GameScripts::GameObjects
