/*
 * Builds triangle sheets for shapes from sizes, outlines, profiles and paths. A shape function
 * describes one point by column and row; Surface::addGrid asks for the points in order and joins
 * neighbours through addTriangle, which drops flat triangles and winds the rest by their normals.
 * A builder must therefore give normals that point outward, but need not care which way its cells
 * run. Turned shapes begin as a profile from addLine and addArc, which turnedSurface cuts into
 * bands and swings about the y axis. Those shapes and rounded boxes can take their fineness from
 * sidesFor, so they get more sides as they cover more pixels.
 */
#include "platform/render/model/Surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace platform {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kOutlineError = 1.5f;  // pixels by which a polygon may miss the circle it stands for
constexpr int kFewestSides = 4;
constexpr int kMostSides = 40;
constexpr int kSidesPerRib = 4;
constexpr int kMostGroundCells = 40;

// Twice the signed area of the triangle as seen in the xy plane, positive when origin, a, b run
// anticlockwise. The z of the points has no effect.
float crossOf(Vec3 origin, Vec3 a, Vec3 b) {
    return glm::cross(a - origin, b - origin).z;
}

// Left unnormalised on purpose of its callers: the length is twice the area, which addTriangle
// needs to spot flat triangles.
Vec3 faceNormal(const std::vector<SurfacePoint>& points, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
}

// Cuts the profile where the colour changes, so that bands have sharp edges.
Profile banded(const Profile& profile, int bands) {
    // Needs at least one point, which turnedSurface makes sure of before it calls.
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, [](const auto& p) { return p.position.y; });
    const float bottom = lowest.position.y;
    const float bandHeight = (highest.position.y - bottom) / static_cast<float>(bands);
    // A flat profile has no height to divide, and the division in bandOf would fail.
    if (bandHeight <= 0) return profile;
    const auto bandOf = [&](const ProfilePoint& point) {
        // The highest point would land one band too far. With heights 0 to 3 and three bands, y =
        // 3 gives 3 and is brought back to 2.
        return std::min(static_cast<int>((point.position.y - bottom) / bandHeight), bands - 1);
    };

    Profile result;
    const auto add = [&](ProfilePoint point, int band) {
        point.second = static_cast<float>(band % 2);
        result.push_back(point);
    };
    add(profile.front(), bandOf(profile.front()));
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const ProfilePoint& from = profile[i - 1];
        const ProfilePoint& to = profile[i];
        const int direction = bandOf(to) > bandOf(from) ? 1 : -1;
        // One line may cross several bands, upward or downward, and is cut at each edge between
        // them. From y = 0 to y = 3 in three bands, the cuts fall at 1 and 2. The two ends lie in
        // different bands here, so their heights differ and the share below never divides by zero.
        for (int band = bandOf(from); band != bandOf(to); band += direction) {
            const float edge = bottom + bandHeight * static_cast<float>(std::max(band, band + direction));
            const float share = (edge - from.position.y) / (to.position.y - from.position.y);
            const ProfilePoint cut{glm::mix(from.position, to.position, share),
                                   glm::mix(from.normal, to.normal, share)};
            // The cut goes in twice, once in each colour, so no colour blends across the edge. The
            // grid row between the two copies has no area, and addTriangle drops it.
            add(cut, band);
            add(cut, band + direction);
        }
        add(to, bandOf(to));
    }
    return result;
}

// Angle 0 faces +z and grows towards +x. `along` is the direction in which the point moves as the
// angle grows.
SurfacePoint turnedPoint(const ProfilePoint& point, float angle, const Turning& turning) {
    const Vec3 outward{std::sin(angle), 0, std::cos(angle)};
    const Vec3 along{outward.z, 0, -outward.x};
    const auto ribs = static_cast<float>(turning.ribs);
    // Zero on the crest of a rib and `ribDepth` midway between two crests. With 8 ribs of depth
    // 0.2, crests lie at 0 and 45 degrees, and at 22.5 degrees the radius shrinks to 0.8 of
    // itself.
    const float groove = turning.ribDepth * (1 - std::abs(std::cos(angle * ribs / 2)));
    // Leans the normal sideways on the flanks of a rib. It is zero on crests and at groove
    // bottoms, where the surface faces straight out.
    const float slope = turning.ribDepth * ribs / 2 * std::sin(angle * ribs);
    return {outward * point.position.x * (1 - groove) + Vec3{0, point.position.y, 0},
            normalized((outward + along * slope) * point.normal.x + Vec3{0, point.normal.y, 0}), point.second};
}

// Six separate faces of four points each, so that no normal is shared across an edge.
Surface sharpBox(Vec3 half) {
    Surface surface;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            surface.addGrid(1, 1, [&](int column, int row) {
                SurfacePoint point;
                point.normal[axis] = side;
                point.position[axis] = side;
                // The two other axes span the face. Their order makes opposite faces run opposite
                // ways round, which addTriangle corrects from the normals.
                point.position[(axis + 1) % 3] = column ? 1 : -1;
                point.position[(axis + 2) % 3] = row ? 1 : -1;
                point.position *= half;
                return point;
            });
        }
    }
    return surface;
}

// Corner b can be cut off if it does not bend inward and no other remaining point lies in the
// triangle or on its border. A straight corner counts as an ear too: addTriangle drops its flat
// triangle, but the point still leaves the outline.
bool isEar(const std::vector<Vec3>& outline, const std::vector<std::uint32_t>& left, Vec3 a, Vec3 b, Vec3 c) {
    if (crossOf(a, b, c) < 0) return false;
    return std::ranges::none_of(left, [&](std::uint32_t index) {
        const Vec3 point = outline[index];
        // Compared by place, not by index, so a second point in the same spot as a corner does not
        // block the cut.
        if (point == a || point == b || point == c) return false;
        return crossOf(a, b, point) >= 0 && crossOf(b, c, point) >= 0 && crossOf(c, a, point) >= 0;
    });
}

// Fills an anticlockwise outline by cutting off one corner after another.
void addCap(Surface& surface, const std::vector<Vec3>& outline, float z, float facing) {
    const auto first = static_cast<std::uint32_t>(surface.points.size());
    for (const Vec3& point : outline) surface.points.push_back({{point.x, point.y, z}, {0, 0, facing}});
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    // Ends when fewer than three corners are left, or when a whole round finds no ear, so an
    // outline that crosses itself cannot keep it looping. A simple outline of five corners takes
    // three cuts.
    for (std::size_t corner = 0; left.size() >= 3 && corner < left.size();) {
        const std::uint32_t a = left[(corner + left.size() - 1) % left.size()];
        const std::uint32_t b = left[corner];
        const std::uint32_t c = left[(corner + 1) % left.size()];
        if (!isEar(outline, left, outline[a], outline[b], outline[c])) {
            ++corner;
            continue;
        }
        surface.addTriangle(first + a, first + b, first + c);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(corner));
        // The cut changed both neighbours, so corners refused earlier may be ears now.
        corner = 0;
    }
}

}  // namespace

void Surface::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float kNoArea = 1e-8f;
    const Vec3 face = faceNormal(points, a, b, c);
    // Flat triangles have no direction to wind by, and facet() could not normalise their normal.
    // Builders rely on this where a grid row shrinks to a single point.
    if (glm::length(face) < kNoArea) return;
    // The sum of the three normals decides, so one that leans away slightly does not flip the
    // triangle.
    if (glm::dot(face, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// Points are asked for row by row, each row from column 0 up. tubeSurface carries a value from
// call to call and boxSurface computes indices from this layout, so the order must stay.
void Surface::addGrid(int columns, int rows, const std::function<SurfacePoint(int, int)>& pointAt) {
    const auto first = static_cast<std::uint32_t>(points.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) points.push_back(pointAt(column, row));
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A row holds one point more than it has cells. With 2 columns, the cell at column 1
            // of row 1 starts at first + 4.
            const std::uint32_t below = first + row * (columns + 1) + column;
            const std::uint32_t above = below + columns + 1;
            addTriangle(below, below + 1, above + 1);
            addTriangle(below, above + 1, above);
        }
    }
}

void Surface::facet() {
    std::vector<SurfacePoint> corners;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 face = glm::normalize(faceNormal(points, indices[i], indices[i + 1], indices[i + 2]));
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            // Copies the whole point, so colour share and uv survive and just the normal changes.
            // Points that no triangle uses disappear.
            corners.push_back(points[indices[corner]]);
            corners.back().normal = face;
        }
    }
    points = std::move(corners);
    // There is now one point for each index, in the same order, so the indices simply count up.
    std::iota(indices.begin(), indices.end(), 0u);
}

int sidesFor(float radius, float detail) {
    // A polygon of n sides misses its circle by about radius * pi^2 / (2 * n^2), solved here for n
    // with the miss measured in pixels. Radius 1 at 100 pixels per unit gives 3.14 * sqrt(100 /
    // 3), which rounds to 18.
    const float sides = kHalfTurn * std::sqrt(std::abs(radius) * detail / (2 * kOutlineError));
    return static_cast<int>(std::clamp<float>(std::round(sides), kFewestSides, kMostSides));
}

void addLine(Profile& profile, Vec2 from, Vec2 to) {
    // Equal points have no direction, and normalising a zero vector would put NaN into the
    // profile.
    if (from == to) return;
    // The right-hand side of the direction of travel, which is outward only when the profile runs
    // from the bottom up. From (1, 0) to (1, 2) it is (1, 0).
    const Vec2 normal = glm::normalize(Vec2{to.y - from.y, from.x - to.x});
    profile.push_back({from, normal});
    profile.push_back({to, normal});
}

void addArc(Profile& profile, Vec2 center, float radius, float fromAngle, float toAngle, int sides) {
    // The arc gets its share of the whole circle's sides, but at least one step. From -90 to 90
    // degrees with 16 sides makes 8 steps and 9 points.
    const float steps = std::max(std::round((toAngle - fromAngle) / 360 * static_cast<float>(sides)), 1.0f);
    for (float step = 0; step <= steps; ++step) {
        const float angle = glm::radians(glm::mix(fromAngle, toAngle, step / steps));
        const Vec2 normal{std::cos(angle), std::sin(angle)};
        profile.push_back({center + normal * radius, normal});
    }
}

std::vector<Vec3> curveThrough(const std::vector<Vec3>& points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int index) {
        // A closed curve wraps around. An open one repeats its end points, which halves the slope
        // there.
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    std::vector<Vec3> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec3 startSlope = (at(i + 1) - at(i - 1)) / 2.0f;
        const Vec3 endSlope = (at(i + 2) - at(i)) / 2.0f;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // Together with the eased mix below, this is a cubic Hermite piece: it meets both
            // points with the slopes given, so neighbouring pieces join without a kink.
            const Vec3 bulge = (startSlope * (1 - t) - endSlope * t) * (t * (1 - t));
            curve.push_back(glm::mix(at(i), at(i + 1), t * t * (3 - 2 * t)) + bulge);
        }
    }
    // Each piece leaves out its own end, since the next one starts there. Four points at 5 steps
    // give 16 points when open, and 20 when closed, where the first is not repeated.
    if (!closed) curve.push_back(points.back());
    return curve;
}

Surface turnedSurface(Profile profile, const Turning& turning, float detail) {
    Surface surface;
    if (profile.empty()) return surface;
    if (turning.bands > 1) profile = banded(profile, turning.bands);

    float radius = 0;
    for (const ProfilePoint& point : profile) radius = std::max(radius, point.position.x);
    int sides = turning.sides > 0 ? turning.sides : sidesFor(radius, detail);
    // A fixed number of sides for each rib lets the columns of a whole, unstriped turn meet crests
    // and groove bottoms. For 8 ribs, 18 sides become 32, while 12 become 16.
    if (turning.ribs > 0) sides = turning.ribs * (sides > turning.ribs * 3 / 2 ? kSidesPerRib : kSidesPerRib / 2);

    // Each stripe is a sheet of its own, so that its edges are sharp.
    const int sectors = std::max(turning.stripes * 2, 1);
    // Three stripes on a full turn make 6 sectors of 60 degrees, and 18 sides then give each
    // sector 3 columns.
    const float sectorArc = turning.arc / static_cast<float>(sectors);
    const float columns = std::max(std::round(static_cast<float>(sides) * sectorArc / 360), 1.0f);
    for (int sector = 0; sector < sectors; ++sector) {
        // The arc is centred on +z, so a partial turn leaves its gap at the back.
        const float start = static_cast<float>(sector) * sectorArc - turning.arc / 2;
        surface.addGrid(static_cast<int>(columns), static_cast<int>(profile.size()) - 1, [&](int column, int row) {
            const float angle = start + sectorArc * static_cast<float>(column) / columns;
            SurfacePoint point = turnedPoint(profile[row], glm::radians(angle), turning);
            // Swaps the colours instead of setting one, so stripes and bands together make a
            // chequered pattern.
            if (sector % 2 == 1) point.second = 1 - point.second;
            return point;
        });
    }
    return surface;
}

// A ball cut into eight, with the pieces pulled apart to the corners.
Surface boxSurface(Vec3 size, float rounding, float detail) {
    const Vec3 half = size / 2.0f;
    // More than half the shortest side would push the pieces past each other.
    rounding = std::min({rounding, half.x, half.y, half.z});
    if (rounding * detail < 1.5f) return sharpBox(half);

    // At least 1, because sidesFor never returns fewer than 4.
    const int steps = sidesFor(rounding, detail) / 4;
    const int perQuarter = steps + 1;
    const int columns = 4 * perQuarter;
    const int rows = 2 * perQuarter - 1;
    // Each quarter starts at the angle where the one before ended, on the next corner: a flat side lies between.
    const auto angleOf = [&](int index) {
        // With 2 steps a quarter has 3 columns: indices 0 to 2 give 0, 45 and 90 degrees, and
        // index 3 gives 90 again.
        const int repeats = index / perQuarter;
        return static_cast<float>(index - repeats) / static_cast<float>(steps) * kHalfTurn / 2;
    };
    Surface surface;
    surface.addGrid(columns, rows, [&](int column, int row) {
        // The last column wraps to the first corner and closes the seam.
        const int quarter = column / perQuarter % 4;
        const float around = angleOf(column);
        const float up = angleOf(row);
        const Vec3 normal{std::sin(around) * std::sin(up), -std::cos(up), std::cos(around) * std::sin(up)};
        const Vec3 corner{quarter < 2 ? 1 : -1, row < perQuarter ? -1 : 1, quarter == 0 || quarter == 3 ? 1 : -1};
        return SurfacePoint{corner * (half - rounding) + normal * rounding, normal};
    });
    // The first and last rows shrink to the four corners of the bottom and top, which leaves both
    // open. The first point of each quarter serves as a corner of the lid.
    for (const int lid : {0, rows * (columns + 1)}) {
        surface.addTriangle(lid, lid + perQuarter, lid + 2 * perQuarter);
        surface.addTriangle(lid, lid + 2 * perQuarter, lid + 3 * perQuarter);
    }
    return surface;
}

Surface extrudedSurface(std::vector<Vec3> outline, float depth, bool smooth) {
    const std::size_t count = outline.size();
    float area = 0;
    for (std::size_t i = 0; i < count; ++i) area += crossOf({}, outline[i], outline[(i + 1) % count]);
    // Both the ear test and the wall normals below expect an anticlockwise outline.
    if (area < 0) std::ranges::reverse(outline);

    Surface surface;
    addCap(surface, outline, depth / 2, 1);
    addCap(surface, outline, -depth / 2, -1);
    for (std::size_t edge = 0; edge < count; ++edge) {
        surface.addGrid(1, 1, [&](int column, int row) {
            const std::size_t corner = edge + column;
            // Smooth walls take the direction between the two neighbours of a corner, so adjoining
            // walls agree on its normal. Otherwise both ends use the edge's own direction and the
            // edge stays sharp.
            const Vec3 along = smooth ? outline[(corner + 1) % count] - outline[(corner + count - 1) % count]
                                      : outline[(edge + 1) % count] - outline[edge];
            const Vec3 position = outline[corner % count] + Vec3{0, 0, row ? depth / 2 : -depth / 2};
            return SurfacePoint{position, normalized(Vec3{along.y, -along.x, 0})};
        });
    }
    return surface;
}

// The path needs at least two points, as `last` divides the share of the radius.
Surface tubeSurface(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides) {
    const int last = static_cast<int>(path.size()) - 1;
    const int capRows = std::max(sides / 4, 1);
    Surface surface;
    Vec3 across{0.36f, 0.48f, 0.8f};  // carried along the path, so that the tube does not twist
    surface.addGrid(sides, last + 2 * capRows, [&](int column, int row) {
        // Cap rows stay on the first or last point of the path. With 8 sides and 5 points there
        // are rows 0 to 8: row 2 is the first ring, row 6 the last.
        const int index = std::clamp(row - capRows, 0, last);
        const Vec3 along = normalized(path[std::min(index + 1, last)] - path[std::max(index - 1, 0)]);
        // Removes the part that points along the path and keeps the rest for the next ring, which
        // works only because addGrid goes row by row.
        across = normalized(across - along * glm::dot(across, along));
        const float around = 2 * kHalfTurn * static_cast<float>(column) / static_cast<float>(sides);
        // Runs from -90 degrees at the starting tip to 0 along the tube and 90 at the far tip, so
        // the caps are round.
        const float overEnd = kHalfTurn / 2 * static_cast<float>(row - capRows - index) / static_cast<float>(capRows);
        const Vec3 outward = across * std::cos(around) + glm::cross(along, across) * std::sin(around);
        const Vec3 normal = outward * std::cos(overEnd) + along * std::sin(overEnd);
        const float radius = glm::mix(startRadius, endRadius, static_cast<float>(index) / static_cast<float>(last));
        return SurfacePoint{path[index] + normal * radius, normal};
    });
    return surface;
}

Surface leafSurface(float length, float width, float bend, int steps) {
    constexpr float kFold = 0.35f;  // how far the edges rise above the middle vein
    Surface surface;
    // Two sheets in the same place with opposite normals, so the leaf survives back-face culling
    // from either side.
    for (const float face : {1.0f, -1.0f}) {
        surface.addGrid(2, steps, [&](int column, int row) {
            const float t = static_cast<float>(row) / static_cast<float>(steps);
            const auto side = static_cast<float>(column - 1);
            // The power moves the widest place towards the stem, to t = 0.42. The width falls to
            // zero at both ends.
            const float x = side * width / 2 * std::sin(kHalfTurn * std::pow(t, 0.8f));
            const Vec3 position{x, std::abs(x) * kFold - bend * length * t * t, length * t};
            return SurfacePoint{position, face * normalized(Vec3{-side * kFold, 1, 2 * bend * t})};
        });
    }
    return surface;
}

Surface groundSurface(Vec2 size, float patchSize) {
    // A size of 100 by 6 with patches of 2 asks for 50 by 3 cells and gets 40 by 3, so large
    // grounds have larger patches.
    const Vec2 cells = glm::clamp(glm::round(size / patchSize), 1.0f, static_cast<float>(kMostGroundCells));
    Surface surface;
    surface.addGrid(static_cast<int>(cells.x), static_cast<int>(cells.y), [&](int column, int row) {
        const Vec2 place = (Vec2(column, row) / cells - 0.5f) * size;
        const Vec3 position{place.x, 0, place.y};
        return SurfacePoint{position, {0, 1, 0}, noiseAt(position)};
    });
    return surface;
}

Surface decalSurface(Vec2 size) {
    Surface surface;
    surface.addGrid(1, 1, [&](int column, int row) {
        const Vec2 uv(column, row);
        const Vec2 place = (uv - 0.5f) * size;
        return SurfacePoint{{place.x, 0, place.y}, {0, 1, 0}, 0, uv};
    });
    return surface;
}

float noiseAt(Vec3 place) {
    // Rounded first, so that the two copies of a point on a seam agree.
    constexpr float kGrain = 251;
    std::uint32_t hash = 0x9e3779b9;
    for (int axis = 0; axis < 3; ++axis) {
        // Mixing after each axis makes the order of the coordinates matter. Negative values wrap
        // in the unsigned cast, and overflow in the product is well defined.
        hash = (hash ^ static_cast<std::uint32_t>(std::lround(place[axis] * kGrain))) * 0x85ebca6b;
        hash ^= hash >> 15;
    }
    return static_cast<float>(hash % 1024) / 1023;
}

}  // namespace platform
