#pragma once

#include <array>

#include "platform/core/Math.h"

namespace platform {

struct BoundingSphere {
    Vec3 center{};
    float radius = 0;
};

// One way of looking at the world: a camera's, its mirror image in water, or a portrait's.
class View {
public:
    // `pose` places the eye, looking along its z. `fineness` is the height in pixels that shapes are rounded for.
    View(const Mat4& pose, const Mat4& projection, float fineness);

    // What is seen in a level mirror at this height, swapped left to right, with all that lies below cut away.
    View mirrored(float height, float fineness) const;

    bool sees(const BoundingSphere& sphere) const;
    float depthOf(Vec3 point) const { return glm::dot(point - eye(), forward()); }
    // The pixels that one unit covers at this distance.
    float detailAt(float distance) const;
    // Not of unit length.
    Vec3 towardEye(Vec3 point) const { return isOrthographic() ? -forward() : eye() - point; }

    bool isOrthographic() const { return projection_[2][3] == 0; }
    Vec3 right() const { return pose_[0]; }
    Vec3 up() const { return pose_[1]; }
    Vec3 forward() const { return pose_[2]; }
    Vec3 eye() const { return pose_[3]; }
    const Mat4& projection() const { return projection_; }
    const Mat4& worldToClip() const { return worldToClip_; }

private:
    Mat4 pose_;
    Mat4 projection_;
    Mat4 worldToClip_;
    float fineness_;
    std::array<Vec4, 6> planes_;
};

}  // namespace platform
