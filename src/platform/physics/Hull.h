#pragma once

#include <optional>

#include "platform/core/Math.h"

// The geometry under the colliders: exact answers for a box, a sphere or a capsule placed in the world.
namespace platform {

/// A place and a turn, without scale.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    bool operator==(const Pose&) const = default;
    Vec3 apply(Vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const { return {apply(inner.position), rotation * inner.rotation}; }
    Pose inverse() const {
        const Quat back = glm::conjugate(rotation);
        return {back * -position, back};
    }
};

/// A box along the world's axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 size() const { return max - min; }
};

/// Where a ray meets a surface.
struct SurfaceHit {
    float distance = 0;
    Vec3 normal{0};
};

/// Either a box, or everything within `radius` of a line along the local y axis: a capsule, or a sphere when that line
/// has no length.
struct Hull {
    Pose pose;
    Vec3 halfSize{0};  // of the box; of a round hull only y counts, as half the length of its line
    float radius = 0;  // 0 for a box

    bool isBox() const { return radius == 0; }
    Bounds bounds() const;

    /// Half the width where the hull is thinnest.
    float halfThickness() const;

    /// `direction` has length 1. A ray that starts inside does not hit.
    std::optional<SurfaceHit> raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

    /// A point inside answers itself.
    Vec3 closestPoint(Vec3 point) const;
};

}  // namespace platform
