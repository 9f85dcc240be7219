#pragma once

#include "platform/core/Math.h"

namespace platform {

/// A 2D transform: where the two unit axes and the origin end up. y points down.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine translation(Vec2 offset);
    static Affine scaling(Vec2 factors);
    /// Turns clockwise on the screen.
    static Affine rotation(float degrees);

    Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The smallest upright rectangle around the transformed `rect`.
    Rect boundsOf(const Rect& rect) const;
    /// The transform that applies `inner` first, then this one.
    Affine operator*(const Affine& inner) const;
    /// The identity when the transform squashes everything onto a line.
    Affine inverse() const;
    /// How much the more stretched of the two axes is stretched.
    float magnification() const;
    bool isFlat() const;
};

}  // namespace platform
