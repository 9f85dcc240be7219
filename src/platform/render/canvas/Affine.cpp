/*
 * Composes, inverts and measures 2D transforms held as two axes and an origin. Points are columns,
 * so in a product the right-hand transform acts first.
 */
#include "platform/render/canvas/Affine.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kSmallestArea = 1e-12f;

float determinant(const Affine& transform) {
    return transform.xAxis.x * transform.yAxis.y - transform.xAxis.y * transform.yAxis.x;
}

}  // namespace

Affine Affine::translation(Vec2 offset) {
    return {{1, 0}, {0, 1}, offset};
}

Affine Affine::scaling(Vec2 factors) {
    return {{factors.x, 0}, {0, factors.y}, {0, 0}};
}

Affine Affine::rotation(float degrees) {
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {{cosine, sine}, {-sine, cosine}, {0, 0}};
}

Rect Affine::boundsOf(const Rect& rect) const {
    const Vec2 center = apply({rect.x + rect.width / 2, rect.y + rect.height / 2});
    // Each axis adds its absolute reach: a 2 by 1 rectangle turned 90 degrees gives (0, 2) + (1,
    // 0), so 1 wide and 2 high.
    const Vec2 size = glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height);
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

Affine Affine::operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.origin)};
}

Affine Affine::inverse() const {
    if (isFlat()) return {};
    const float area = determinant(*this);
    Affine result{Vec2(yAxis.y, -xAxis.y) / area, Vec2(-yAxis.x, xAxis.x) / area, {0, 0}};
    // `result.origin` is still zero here, so `apply` uses the inverted axes alone. Scaling by 2
    // with origin (4, 0) inverts to origin (-2, 0).
    result.origin = -result.apply(origin);
    return result;
}

float Affine::magnification() const {
    return std::max(glm::length(xAxis), glm::length(yAxis));
}

bool Affine::isFlat() const {
    const float area = std::abs(determinant(*this));
    // The finite check also catches NaN and overflow, which the comparison alone would let
    // through.
    return !std::isfinite(area) || area < kSmallestArea;
}

}  // namespace platform
