/*
 * Answers ray and overlap questions from the colliders as they are now: waiting changes are handed
 * to the solver before it is asked. For rays the solver only proposes colliders, and each one's
 * current hull decides whether and where it is hit. Overlaps take the solver's answer as it comes.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/Physics.h"
#include "platform/physics/Solver.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

// Stands in for an endless ray; no level comes near it.
constexpr float kLongestRay = 100000;
// Keeps a probe sphere's radius above 0, which would make its hull a box.
constexpr float kSmallestProbe = 0.0001f;

// Equal distances fall back to the order of activation, so results do not depend on the order of
// visits. Both colliders must still exist, since their serials are read.
bool isNearer(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->serial() < b.collider->serial();
}

template <class Visit>
void visitHits(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Visit visit) {
    const Vec3 heading = normalized(direction);
    // An infinite range is cut to a finite one here, so that `end` can be computed.
    const float reach = std::min(maxDistance, kLongestRay);
    const Vec3 end = origin + heading * reach;
    // Adding the three coordinates lets one test catch an infinity or a NaN in any of them.
    if (heading == kZero || reach <= 0 || !std::isfinite(end.x + end.y + end.z)) return;

    refreshColliders();
    const auto test = [&](Collider& collider) {
        const std::optional<SurfaceHit> hit = collider.hull().raycast(origin, heading, reach);
        if (!hit) return;
        visit(RaycastHit{&collider, &collider.node(), origin + heading * hit->distance, hit->normal, hit->distance});
    };
    solver::visitAlong(origin, end, layers, std::cref(test));
}

std::vector<Handle<Collider>> overlap(const Hull& probe, LayerMask layers) {
    refreshColliders();
    const std::vector<Collider*> found = solver::overlapping(probe, layers);
    return {found.begin(), found.end()};
}

}  // namespace

RaycastHit raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    RaycastHit nearest;
    visitHits(origin, direction, maxDistance, layers, [&](const RaycastHit& hit) {
        // The first hit is taken as it is, because isNearer() cannot read a serial from an empty
        // handle.
        if (!nearest || isNearer(hit, nearest)) nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit> hits;
    visitHits(origin, direction, maxDistance, layers, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, isNearer);
    return hits;
}

std::vector<Handle<Collider>> overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers) {
    // A negative half size counts as its absolute value, and a flat box is given a little
    // thickness.
    return overlap({{center, rotation}, glm::max(glm::abs(halfSize), kSmallestProbe), 0}, layers);
}

std::vector<Handle<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers) {
    return overlap({{center}, kZero, std::max(radius, kSmallestProbe)}, layers);
}

}  // namespace platform
