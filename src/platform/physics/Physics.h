#pragma once

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"

// Questions about the colliders of the open scenes. They see every change at once, without waiting for a step, and
// they find triggers too.
namespace platform {

/// Tests false after a miss, and once its collider has been destroyed. It may be copied and kept.
struct RaycastHit {
    Handle<Collider> collider;
    Handle<Node> node;  // the node of that collider
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// The nearest collider on the given layers. The direction may have any length; zero hits nothing. A collider that the
/// ray starts in is not hit.
RaycastHit raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = Layers::kAll);

inline RaycastHit raycast(const Ray& ray, float maxDistance, LayerMask layers = Layers::kAll) {
    return raycast(ray.origin, ray.direction, maxDistance, layers);
}

/// Every collider on the way, the nearest first.
std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = Layers::kAll);

/// The colliders that reach into a box or a sphere, in the order in which they became active.
std::vector<Handle<Collider>> overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers = Layers::kAll);
std::vector<Handle<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers = Layers::kAll);

/// For the frame: one fixed step of the bodies, then its contact and trigger reports.
void stepPhysics(float seconds);

/// For the frame: shows the bodies `fraction` of the way through their last step, so that they move smoothly at any
/// frame rate and time scale.
void showBodies(float fraction);

}  // namespace platform
