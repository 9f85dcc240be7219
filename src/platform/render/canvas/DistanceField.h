#pragma once

#include "platform/render/canvas/Bitmap.h"
#include "platform/render/canvas/Contours.h"

namespace platform {

/// For each pixel, how many pixels its centre lies outside a shape (negative inside). Smooth edges, outlines and
/// blurred shadows are all thresholds on this. Values are exact only up to the `reach` that was asked for.
using DistanceField = Grid<float>;

/// The distances within `area` to contours given in pixels. Unless they are `filled` they are open lines.
DistanceField distancesTo(const std::vector<Contour>& contours, bool filled, const Extent& area, float reach);

/// The distances to what is painted in `bitmap`; never less than -0.5.
DistanceField distancesTo(const Bitmap& bitmap, float reach);

}  // namespace platform
