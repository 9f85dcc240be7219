#pragma once

#include <limits>

#include "platform/core/Math.h"

namespace platform {

/// An upright box held by its corners, which makes it easy to join and cut. It starts empty.
struct Extent {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};

    static Extent of(const Rect& rect) { return {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}}; }

    bool isEmpty() const { return !(low.x < high.x && low.y < high.y); }
    Vec2 size() const { return high - low; }
    Rect rect() const { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
    bool contains(Vec2 point) const {
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
    }

    Extent with(Vec2 point) const { return {glm::min(low, point), glm::max(high, point)}; }
    Extent joined(const Extent& other) const { return {glm::min(low, other.low), glm::max(high, other.high)}; }
    Extent cut(const Extent& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
    Extent grown(float margin) const { return {low - margin, high + margin}; }
    Extent moved(Vec2 offset) const { return {low + offset, high + offset}; }
    /// Grown to whole numbers.
    Extent snapped() const { return {glm::floor(low), glm::ceil(high)}; }
};

}  // namespace platform
