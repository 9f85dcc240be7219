// The triangles of single, unpainted shapes. `detail` is always the number of screen pixels that one unit covers.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct SurfacePoint {
    Vec3 position{};
    Vec3 normal{};
    float second = 0;  // share of the shape's second colour
    Vec2 uv{};
};

struct Surface {
    std::vector<SurfacePoint> points;
    std::vector<std::uint32_t> indices;

    // Winds the triangle to face the way its normals do, and drops it if it has no area.
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A sheet of `columns` by `rows` cells; `pointAt` is asked for each corner.
    void addGrid(int columns, int rows, const std::function<SurfacePoint(int column, int row)>& pointAt);
    // Gives each triangle its own corners, with the triangle's normal.
    void facet();
};

// A point of the outline of a turned shape: x is the radius, y the height.
struct ProfilePoint {
    Vec2 position{};
    Vec2 normal{};
    float second = 0;
};
using Profile = std::vector<ProfilePoint>;

// How a profile is turned about the y axis.
struct Turning {
    int sides = 0;  // 0 leaves it to the detail
    float arc = 360;
    int ribs = 0;
    float ribDepth = 0;
    int stripes = 0;
    int bands = 0;
};

// The number of sides at which a circle passes for round.
int sidesFor(float radius, float detail);

// Both continue a profile from the bottom up. Angles are degrees above the horizontal; `sides` is for a whole circle.
void addLine(Profile& profile, Vec2 from, Vec2 to);
void addArc(Profile& profile, Vec2 center, float radius, float fromAngle, float toAngle, int sides);

// A curve through the points, with `steps` pieces between each two.
std::vector<Vec3> curveThrough(const std::vector<Vec3>& points, int steps, bool closed = false);

Surface turnedSurface(Profile profile, const Turning& turning, float detail);
Surface boxSurface(Vec3 size, float rounding, float detail);
// The outline lies in the xy plane, runs either way round and may be concave.
Surface extrudedSurface(std::vector<Vec3> outline, float depth, bool smooth);
Surface tubeSurface(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides);
Surface leafSurface(float length, float width, float bend, int steps);
Surface groundSurface(Vec2 size, float patchSize);
Surface decalSurface(Vec2 size);

// A repeatable number from 0 to 1 for each place.
float noiseAt(Vec3 place);

}  // namespace platform
