#pragma once

#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: x right, y up, z forward. Angles are degrees. Vectors start at zero.
namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color rgb(unsigned hex, float alpha = 1) {
        return {float(hex >> 16 & 0xff) / 255, float(hex >> 8 & 0xff) / 255, float(hex & 0xff) / 255, alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 toVec4() const { return {r, g, b, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

inline float clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// From `a` at 0 to `b` at 1; `t` is clamped.
template <class T>
T lerp(const T& a, const T& b, float t) {
    return a + (b - a) * clamp01(t);
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
Color lerp(Color a, Color b, float t);
Quat slerp(Quat a, Quat b, float t);

/// Length 1, or zero for a vector too short to have a direction.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);

/// True within 0.00001 of zero. The game uses the zero vector for "not set".
bool isZero(Vec3 vector);

/// The same point or direction with its height dropped.
inline Vec3 flattened(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// Moves toward `target` by at most `step`, without passing it.
Vec3 moveTowards(Vec3 from, Vec3 target, float step);

/// From 0 to 180; 0 when either vector is zero.
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);

/// The same angle in [0, 360).
float wrapAngle(float degrees);

/// The shortest turn from one angle to another, in (-180, 180].
float deltaAngle(float from, float to);

/// Euler angles are applied z, x, y, and read back in [0, 360).
Quat fromEuler(Vec3 degrees);
Vec3 toEuler(Quat rotation);

Quat angleAxis(float degrees, Vec3 axis);

/// Turns z to `forward` with y as near `up` as it can be. A zero `forward` gives no rotation.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest rotation that turns one direction into another.
Quat fromToRotation(Vec3 from, Vec3 to);

}  // namespace platform
