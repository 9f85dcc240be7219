/*
 * Answers rays, bounds and nearest points for one hull. Rays and points are first taken into the
 * hull's own space, where a box lies along the axes and a round hull's line along y, and the
 * answer is turned back into the world. A radius of 0 selects the box path.
 */
#include "platform/physics/Hull.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr float kParallel = 1e-9f;

Vec3 nearestOnLine(Vec3 point, float halfLength) {
    return {0, std::clamp(point.y, -halfLength, halfLength), 0};
}

// Narrows the ray to the stretch between each pair of faces; what is left after three axes lies in
// the box. From x = -3 along +x with half size 1, the front face is at 2 and the back at 4, so the
// hit is at 2 with normal -x.
std::optional<SurfaceHit> hitBox(Vec3 origin, Vec3 direction, Vec3 halfSize) {
    // Stays at -1 when no front face lies ahead, which makes a start inside the box a miss.
    SurfaceHit entry{-1, kZero};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < kParallel) {
            // A ray along the faces never crosses them, so it must already run between them. This
            // also avoids the division by nearly zero.
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float facing = direction[axis] > 0 ? -1.0f : 1.0f;
        const float front = (facing * halfSize[axis] - origin[axis]) / direction[axis];
        const float back = (-facing * halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, back);
        if (front <= entry.distance) continue;
        entry = {front, kZero};
        entry.normal[axis] = facing;
    }
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

// How many `step`s from `origin` the way first comes within `radius` of zero.
std::optional<float> reachRadius(Vec3 origin, Vec3 step, float radius) {
    // `step` need not have length 1. The answer counts steps, so a distance found with the
    // flattened direction compares directly with one along the full ray.
    const float stepSquared = glm::dot(step, step);
    if (stepSquared < kParallel) return std::nullopt;
    // Working from the nearest approach keeps a thin limb precise at a long range.
    const float toNearest = -glm::dot(origin, step) / stepSquared;
    const Vec3 nearest = origin + step * toNearest;
    const float depthSquared = radius * radius - glm::dot(nearest, nearest);
    if (depthSquared < 0) return std::nullopt;
    const float distance = toNearest - std::sqrt(depthSquared / stepSquared);
    if (distance < 0) return std::nullopt;
    return distance;
}

// Tries the endless cylinder and then a sphere at each end, and keeps the nearest. A sphere's
// surface inside the capsule is never reached first from outside.
std::optional<SurfaceHit> hitRound(Vec3 origin, Vec3 direction, float halfLength, float radius) {
    if (glm::distance(origin, nearestOnLine(origin, halfLength)) < radius) return std::nullopt;

    std::optional<float> distance = reachRadius(flattened(origin), flattened(direction), radius);
    // Past the ends there is no cylinder, only the spheres.
    if (distance && std::abs(origin.y + direction.y * *distance) > halfLength) distance.reset();
    for (const float end : {-halfLength, halfLength}) {
        const std::optional<float> cap = reachRadius(origin - Vec3(0, end, 0), direction, radius);
        if (cap && (!distance || *cap < *distance)) distance = cap;
    }
    if (!distance) return std::nullopt;
    const Vec3 point = origin + direction * *distance;
    return SurfaceHit{*distance, normalized(point - nearestOnLine(point, halfLength))};
}

}  // namespace

Bounds Hull::bounds() const {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    Vec3 reach(radius);
    // Each turned axis adds its share to every world axis: a cube of half size 1 turned by 45
    // degrees about y reaches 1.41 along x and z.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * halfSize[axis];
    return {pose.position - reach, pose.position + reach};
}

float Hull::halfThickness() const {
    return isBox() ? std::min({halfSize.x, halfSize.y, halfSize.z}) : radius;
}

std::optional<SurfaceHit> Hull::raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    const Quat toLocal = glm::conjugate(pose.rotation);
    const Vec3 from = toLocal * (origin - pose.position);
    const Vec3 along = toLocal * direction;
    const auto hit = isBox() ? hitBox(from, along, halfSize) : hitRound(from, along, halfSize.y, radius);
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    // Turning keeps lengths, so the distance holds in the world as it is.
    return SurfaceHit{hit->distance, pose.rotation * hit->normal};
}

Vec3 Hull::closestPoint(Vec3 point) const {
    const Vec3 local = pose.inverse().apply(point);
    if (isBox()) return pose.apply(glm::clamp(local, -halfSize, halfSize));
    const Vec3 core = nearestOnLine(local, halfSize.y);
    // Returning early also spares a point on the line itself, which has no direction to normalize.
    if (glm::distance(local, core) <= radius) return point;
    return pose.apply(core + normalized(local - core) * radius);
}

}  // namespace platform
