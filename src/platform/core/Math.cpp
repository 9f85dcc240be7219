/*
 * Builds the vector, angle and rotation helpers on glm, with degrees outside and radians only
 * around the trigonometry. Vectors too short to have a direction normalize to zero, and the
 * rotation builders test for that with isZero and fall back to no rotation.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kTiny = 1e-5f;
constexpr float kGimbalLockSine = 0.999999f;

// Crossing nearly parallel vectors leaves almost nothing to normalize, so a unit direction within
// about 26 degrees of vertical is crossed with kRight instead.
Vec3 anyPerpendicular(Vec3 direction) {
    return normalized(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kRight, direction));
}

// Rounding noise just below zero must not read back as 359.99998.
float readBack(float radians) {
    const float degrees = radians * kRadToDeg;
    return std::abs(degrees) < 1e-4f ? 0 : wrapAngle(degrees);
}

}  // namespace

Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

Quat slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

Vec2 normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vec2(0);
}

Vec3 normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : kZero;
}

bool isZero(Vec3 vector) {
    return glm::dot(vector, vector) < kTiny * kTiny;
}

Vec3 moveTowards(Vec3 from, Vec3 target, float step) {
    const float distance = glm::distance(from, target);
    // The second test matters for a negative step, where coinciding points would otherwise divide
    // 0 by 0.
    return distance <= step || distance == 0 ? target : from + (target - from) / distance * step;
}

float angleBetween(Vec3 a, Vec3 b) {
    if (isZero(a) || isZero(b)) return 0;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives
    // not-a-number.
    return std::acos(std::clamp(glm::dot(normalized(a), normalized(b)), -1.0f, 1.0f)) * kRadToDeg;
}

float angleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped to measure
    // the shorter way: a 270 degree turn has w = -0.707 and reads as 90.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

float wrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // For a tiny negative angle such as -0.000001 the sum rounds to 360 itself, which must read as
    // 0.
    return wrapped < 360 ? wrapped : 0;
}

float deltaAngle(float from, float to) {
    const float turn = wrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const float pitchSine = -axes[2].y;
    // Looking straight up or down, yaw and roll turn about the same axis, so yaw takes the whole
    // turn and roll is 0.
    if (std::abs(pitchSine) > kGimbalLockSine) {
        return {pitchSine > 0 ? 90 : 270, readBack(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {readBack(std::asin(pitchSine)), readBack(std::atan2(axes[2].x, axes[2].z)),
            readBack(std::atan2(axes[0].y, axes[1].y))};
}

Quat angleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = normalized(axis);
    return isZero(unit) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (isZero(z)) return kNoRotation;
    const Vec3 x = normalized(glm::cross(up, z));
    if (isZero(x)) return fromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from);
    const Vec3 b = normalized(to);
    if (isZero(a) || isZero(b)) return kNoRotation;
    const float cosine = glm::dot(a, b);
    // For opposite directions the cross product and 1 + cosine both vanish, leaving no axis, so a
    // half turn about a perpendicular is used.
    if (cosine < -1 + 1e-6f) return angleAxis(180, anyPerpendicular(a));
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

}  // namespace platform
