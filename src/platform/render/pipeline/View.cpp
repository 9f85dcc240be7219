/*
 * Derives the clip matrix and six frustum planes from a pose and a projection, then answers
 * culling and detail questions from them. A mirrored view is built through the same constructor,
 * so its planes follow the tilted projection and `sees` also rejects what lies wholly below the
 * mirror.
 */
#include "platform/render/pipeline/View.h"

#include <algorithm>

namespace platform {

View::View(const Mat4& pose, const Mat4& projection, float fineness)
    : pose_(pose), projection_(projection), worldToClip_(projection * glm::inverse(pose)), fineness_(fineness) {
    const Mat4 rows = glm::transpose(worldToClip_);
    for (int i = 0; i < 6; ++i) {
        // A clip coordinate lies within -w to w, so each row added to or taken from the w row
        // gives a plane that is positive inside. Unit normals make the results comparable with a
        // radius.
        const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
        planes_[i] = plane / glm::length(Vec3(plane));
    }
}

View View::mirrored(float height, float fineness) const {
    Mat4 pose = pose_;
    for (int column = 0; column < 4; ++column) pose[column].y = -pose[column].y;
    pose[3].y += 2 * height;
    pose[0] = -pose[0];  // keeps the handedness, and with it the winding of triangles

    // Tilts the near plane until it lies in the mirror.
    const Vec4 mirror = glm::transpose(pose) * Vec4{0, 1, 0, -height};
    const Vec4 farCorner = glm::inverse(projection_) * Vec4{glm::sign(mirror.x), glm::sign(mirror.y), 1, 1};
    Mat4 rows = glm::transpose(projection_);
    // The near plane is the sum of the z and w rows, which this makes a multiple of `mirror`. The
    // scale keeps the far corner at the far limit.
    rows[2] = mirror * (2 / glm::dot(mirror, farCorner)) - rows[3];
    return {pose, glm::transpose(rows), fineness};
}

bool View::sees(const BoundingSphere& sphere) const {
    for (const Vec4& plane : planes_) {
        if (glm::dot(Vec3(plane), sphere.center) + plane.w < -sphere.radius) return false;
    }
    return true;
}

float View::detailAt(float distance) const {
    constexpr float kNearest = 0.5f;
    // With a projection scale of 2 and a fineness of 1000, one unit covers 1000 pixels at distance
    // 1 and 100 at distance 10.
    const float atOneUnit = std::abs(projection_[1][1]) * fineness_ / 2;
    return isOrthographic() ? atOneUnit : atOneUnit / std::max(distance, kNearest);
}

}  // namespace platform
