#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

// What a component is told when colliders meet. Reports come after each fixed step, and a handler may deactivate or
// destroy anything, its own node included; an inactive listener hears no more.
namespace platform {

class Collider;

/// A contact as one side sees it. It may be copied and kept.
struct Collision {
    Handle<Collider> collider;     // the other side
    Handle<Node> node;             // the node of that collider
    Handle<Collider> ownCollider;  // the listener's side
    Vec3 point{0};
    Vec3 normal{0};         // out of the other side
    Vec3 velocity{0};       // of the listener's side just before the contact: a bullet's flight
    Vec3 otherVelocity{0};  // of the other side just before the contact

    bool operator==(const Collision&) const = default;
};

/// Derive from this to hear of the colliders on the same node, and of those that a body on the same node moves by.
/// Contacts need a body that is not kinematic on one side; triggers need no body. The layers must be partners.
class ContactListener : public Component {
public:
    virtual void onContactBegan(const Collision&) {}

    /// In every later step for as long as the two touch.
    virtual void onContactStayed(const Collision&) {}

    /// Another collider has come into this node's trigger.
    virtual void onTriggerEntered(Collider&) {}
};

}  // namespace platform
