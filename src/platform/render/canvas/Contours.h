// Outlines as lists of points: the one form in which every vector shape reaches the painter.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

using Contour = std::vector<Vec2>;

/// Angles are degrees clockwise from straight up; all these shapes lie around the origin.
Contour arcContour(Vec2 radii, float fromDegrees, float toDegrees);
Contour ellipseContour(Vec2 radii);
Contour rectangleContour(Vec2 size, float cornerRadius);
Contour starContour(int points, float outerRadius, float innerRadius);

/// Replaces each corner of a closed contour by a curve that starts up to `reach` before it.
Contour roundCorners(const Contour& corners, float reach);
/// A curve that passes through all the points.
Contour smoothThrough(const Contour& points, bool closed);

/// Continue a contour, which must not be empty, with a Bézier curve.
void appendCurve(Contour& contour, Vec2 control, Vec2 end);
void appendCurve(Contour& contour, Vec2 firstControl, Vec2 secondControl, Vec2 end);

/// Reads SVG path data with the commands M, L, H, V, Q, C and Z, absolute or relative. Throws on anything else.
std::vector<Contour> parsePath(std::string_view data);
/// Reads numbers separated by commas or spaces. Throws on anything else.
std::vector<float> parseNumberList(std::string_view text);

}  // namespace platform
