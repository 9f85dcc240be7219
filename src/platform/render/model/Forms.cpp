/*
 * Turns one shape element into a function that can build its triangles again and again at whatever
 * detail is asked. Attributes are read while the form is made and captured by value, so building
 * needs no element. Round shapes supply a profile, a line beside the axis, which is swept round;
 * those with a height or two ends pass through rod first. Later changes, such as squeezing,
 * turning, tapering and denting, wrap a finished form and alter the fresh surface it returns, so
 * the order of wrapping is the order of the changes.
 */
#include "platform/render/model/Forms.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/core/Element.h"
#include "platform/render/model/Attributes.h"

namespace platform {
namespace {

constexpr int kMostSides = 128;
// With this default a sphere, a cylinder or a disc is one unit wide, like the default box.
constexpr float kRadius = 0.5f;
// Floor for lengths that are divided by or normalized, so that a size of 0 gives a tiny shape
// instead of infinities.
constexpr float kSmallest = 1e-3f;

// Gives the profile when a whole circle of the shape's radius has `sides` sides.
using ProfileMaker = std::function<Profile(int sides)>;

// Wraps a form without building anything yet. The change runs on every build, on a surface that
// belongs to that build alone, so it must not rely on what an earlier build left behind.
Form changed(Form form, std::function<void(Surface&)> change) {
    return [form = std::move(form), change = std::move(change)](float detail) {
        Surface surface = form(detail);
        change(surface);
        return surface;
    };
}

// A curve takes one step for every few sides that a round form of its longest stretch would have.
constexpr int kSidesPerCurveStep = 5;
constexpr int kMostCurveSteps = 6;

// The longest stretch sets the step count for all of them. A stretch worth 12 sides gets 12 / 5 +
// 1 = 3 steps; from 25 sides on the limit of 6 holds.
int curveSteps(const std::vector<Vec3>& points, float detail) {
    float longest = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        longest = std::max(longest, glm::distance(points[i - 1], points[i]));
    return std::min(sidesFor(longest, detail) / kSidesPerCurveStep + 1, kMostCurveSteps);
}

// Reads the attributes shared by all turned shapes. A side count of 0 stands for "choose by
// detail" and is settled at each build from `radius`, which should therefore be the size that the
// roundness of the profile depends on.
Form turned(const Element& element, float radius, ProfileMaker profileAt) {
    Turning turning;
    turning.sides = readCount(element, "sides", 0, kMostSides);
    turning.arc = std::clamp(element.number("arc", 360), 0.0f, 360.0f);
    turning.ribs = readCount(element, "ribs", 0, kMostSides);
    turning.ribDepth = turning.ribs > 0 ? element.number("ribDepth", 0.12f) : 0;
    turning.stripes = readCount(element, "stripes", 0, kMostSides);
    turning.bands = readCount(element, "bands", 0, kMostSides);
    // Facets and dents are part of the look, so they must not change with the distance.
    constexpr int kFacetedSides = 8;
    // An explicit side count wins. Without one, the element's own flat or lumps pins it to 8; a
    // flat handed down by a group does not reach this line, as it is kept in the paint.
    if (turning.sides == 0 && (element.flag("flat", false) || element.has("lumps"))) turning.sides = kFacetedSides;
    return [turning, radius, profileAt = std::move(profileAt)](float detail) {
        return turnedSurface(profileAt(turning.sides > 0 ? turning.sides : sidesFor(radius, detail)), turning, detail);
    };
}

// A turned shape with a height: `h` about its centre, or all the way between `from` and `to`.
Form rod(const Element& element, float radius, const std::function<Profile(float half, int sides)>& profileAt) {
    const Vec3 halfUp{0, element.number("h", 1) / 2, 0};
    // One given end is enough, as the other then lies at the origin. With only `to` at 0 2 0, half
    // is 1 and the shape is moved to its middle at 0 1 0. `h` has no effect once an end is given.
    const bool hasEnds = element.has("from") || element.has("to");
    const Vec3 from = element.vec3("from", hasEnds ? Vec3{} : -halfUp);
    const Vec3 to = element.vec3("to", hasEnds ? Vec3{} : halfUp);
    const float half = glm::distance(from, to) / 2;
    Form form = turned(element, radius, [=](int sides) { return profileAt(half, sides); });
    // Ends that coincide have no direction, and normalizing a zero vector would fill the surface
    // with NaN.
    if (!hasEnds || half < kSmallest) return form;

    const Quat turn(Vec3{0, 1, 0}, glm::normalize(to - from));
    return changed(form, [=](Surface& surface) {
        for (SurfacePoint& point : surface.points) {
            // The profile is centred on the origin, so it has to be turned first and moved to the
            // midpoint afterwards. Normals are turned but not moved.
            point.position = turn * point.position + (from + to) / 2.0f;
            point.normal = turn * point.normal;
        }
    });
}

// Builds a ball of the largest radius and squeezes it along the axes, so the side count suits the
// widest part and no factor is above 1. The floor on the radii keeps the division of the normals
// finite.
Form ellipsoid(const Element& element, float lowestAngle) {
    const Vec3 radii = glm::max(element.vec3("r", Vec3{kRadius}), kSmallest);
    const float radius = std::max({radii.x, radii.y, radii.z});
    const Form ball = turned(element, radius, [=](int sides) {
        Profile profile;
        // A dome starts at the equator and needs a floor from the axis to the rim. A full ball
        // starts at its lower pole and is closed already.
        if (lowestAngle == 0) addLine(profile, {0, 0}, {radius, 0});
        addArc(profile, {}, radius, lowestAngle, 90, sides);
        return profile;
    });
    return changed(ball, [=](Surface& surface) {
        for (SurfacePoint& point : surface.points) {
            point.position *= radii / radius;
            // Normals are divided by the radii where positions are multiplied, or they would lean
            // the wrong way. With radii 1, 0.5, 1 the normal 0.6, 0.8, 0 becomes about 0.35, 0.94,
            // 0: steeper, as on a flattened ball.
            point.normal = normalized(point.normal / radii);
        }
    });
}

Form cylinder(const Element& element, float bottom, float top) {
    const float rounding = element.number("round", 0);
    const float radius = std::max({bottom, top, kSmallest});
    return rod(element, radius, [=](float half, int sides) {
        // The rounding can't exceed either radius or half the height, or the arcs would overlap. A
        // cone has a top of 0, so its edge is at most 0 and both arcs are skipped.
        const float edge = std::min({rounding, bottom, top, half});
        // A small edge gets fewer sides, but by the square root, so it does not become too coarse.
        // With 32 sides, radius 0.5 and edge 0.125 that is 32 * sqrt(0.25) = 16.
        const int edgeSides = static_cast<int>(static_cast<float>(sides) * std::sqrt(std::max(edge, 0.0f) / radius));
        Profile profile;
        // The profile runs from the axis out along the bottom, up the side and back to the axis.
        // Other profiles keep this direction too, with the outside on the right of the path.
        addLine(profile, {0, -half}, {bottom - edge, -half});
        if (edge > 0) addArc(profile, {bottom - edge, edge - half}, edge, -90, 0, edgeSides);
        addLine(profile, {bottom, edge - half}, {top, half - edge});
        if (edge > 0) addArc(profile, {top - edge, half - edge}, edge, 0, 90, edgeSides);
        addLine(profile, {top - edge, half}, {0, half});
        return profile;
    });
}

Form readCylinder(const Element& element) {
    const float radius = element.number("r", kRadius);
    return cylinder(element, radius, element.number("r2", radius));
}

// `h` is the distance between the centres of the two end balls, so the whole height is h + r + r2:
// with the defaults 1 + 0.5 + 0.5 = 2.
Form readCapsule(const Element& element) {
    const float bottom = element.number("r", kRadius);
    const float top = element.number("r2", bottom);
    return rod(element, std::max(bottom, top), [=](float half, int sides) {
        // Sine of the angle at which a straight wall touches both balls. Radii 0.5 and 0.3 with
        // centres 1 apart give 0.2, about 11.5 degrees, where the lower arc ends and the upper one
        // starts. The clamp covers a ball that lies inside the other, for which asin would give
        // NaN.
        const float lean = std::clamp((bottom - top) / std::max(2 * half, kSmallest), -1.0f, 1.0f);
        const float waist = glm::degrees(std::asin(lean));
        Profile profile;
        addArc(profile, {0, -half}, bottom, -90, waist, sides);
        addArc(profile, {0, half}, top, waist, 90, sides);
        return profile;
    });
}

Form readTorus(const Element& element) {
    const float radius = element.number("r", kRadius);
    const float tube = element.number("tube", radius / 4);
    // Sides are chosen by the thickness of the tube, not by the ring's radius. The circle starts
    // and ends on the inner side, facing the axis.
    return turned(element, tube, [=](int sides) {
        Profile profile;
        addArc(profile, {radius, 0}, tube, -180, 180, sides);
        return profile;
    });
}

Form readDisc(const Element& element) {
    Profile profile;
    // Runs inwards, like the top of a cylinder, so that the disc faces up. The profile is the same
    // for any number of sides, hence the radius of 0 below.
    addLine(profile, {element.number("r", kRadius), 0}, {element.number("inner", 0), 0});
    return turned(element, 0, [=](int) { return profile; });
}

Profile smoothProfile(const std::vector<Vec3>& curve) {
    Profile profile;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // The direction at a point is taken from its two neighbours, or from one at either end.
        // Turned a quarter to the right it is the normal: a path straight up, 0 1, gives 1 0, away
        // from the axis.
        const Vec3 along = normalized(curve[std::min(i + 1, curve.size() - 1)] - curve[i == 0 ? 0 : i - 1]);
        profile.push_back({{std::max(curve[i].x, 0.0f), curve[i].y}, {along.y, -along.x}});
    }
    return profile;
}

Form readLathe(const Element& element) {
    const std::vector<Vec3> points = readPoints(element, 2, 2);
    const bool smooth = element.flag("smooth", false);
    return turned(element, std::ranges::max(points, {}, [](Vec3 point) { return point.x; }).x, [=](int sides) {
        // Spreads about two thirds of the sides over the curve, with at least one step per
        // stretch: 24 sides and 4 points give 1 + 48 / 3 / 4 = 5.
        if (smooth) return smoothProfile(curveThrough(points, 1 + sides * 2 / 3 / static_cast<int>(points.size())));
        Profile profile;
        for (std::size_t i = 1; i < points.size(); ++i) addLine(profile, points[i - 1], points[i]);
        return profile;
    });
}

Form readBox(const Element& element) {
    const Vec3 size = glm::abs(element.vec3("size", Vec3{1}));
    const float rounding = element.number("round", 0);
    return [=](float detail) { return boxSurface(size, rounding, detail); };
}

Form readWedge(const Element& element) {
    const Vec3 half = element.vec3("size", Vec3{1}) / 2.0f;
    // `peak` shifts the ridge in halves of the width: 0 puts it over the middle, 1 over the right
    // edge, which makes that side upright.
    const std::vector<Vec3> outline{
        {-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x * element.number("peak", 0), half.y, 0}};
    return [=](float) { return extrudedSurface(outline, half.z * 2, false); };
}

Form readExtrude(const Element& element) {
    const std::vector<Vec3> points = readPoints(element, 2, 3);
    const float depth = element.number("depth", 0.1f);
    const bool smooth = element.flag("smooth", false);
    return [=](float detail) {
        return extrudedSurface(smooth ? curveThrough(points, curveSteps(points, detail), true) : points, depth, smooth);
    };
}

Form readTube(const Element& element) {
    const std::vector<Vec3> points = readPoints(element, 3, 2);
    const float start = element.number("r", 0.05f);
    const float end = element.number("r2", start);
    return [=](float detail) {
        // Two points make a straight line, which gains nothing from more steps.
        const int steps = points.size() > 2 ? curveSteps(points, detail) : 1;
        return tubeSurface(curveThrough(points, steps), start, end, sidesFor(std::max(start, end), detail));
    };
}

Form readLeaf(const Element& element) {
    const float length = element.number("length", 0.3f);
    const float width = element.number("width", length / 2);
    const float bend = element.number("bend", 0.25f);
    return [=](float detail) { return leafSurface(length, width, bend, sidesFor(length, detail) / 4 + 1); };
}

Form readGround(const Element& element) {
    const Vec2 size = element.vec2("size", Vec2{1});
    const float patch = std::max(element.number("patch", 5), kSmallest);
    return [=](float) { return groundSurface(size, patch); };
}

Form decal(Vec2 size) {
    return [=](float) { return decalSurface(size); };
}

// Scales x and z linearly with height, from 1 at the lowest point to `topScale` at the highest.
// With 0.5 and a height of 2 the slope is -0.25, so halfway up the scale is 0.75. The floor keeps
// a top of 0 from dividing the normals by 0.
void taper(Surface& surface, Vec2 topScale) {
    if (surface.points.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(surface.points, {}, [](const auto& p) { return p.position.y; });
    const Vec2 slope = (topScale - 1.0f) / std::max(highest.position.y - lowest.position.y, kSmallest);
    for (auto& [position, normal, second, uv] : surface.points) {
        const Vec2 scale = glm::max(1.0f + slope * (position.y - lowest.position.y), kSmallest);
        const Vec2 sideways = Vec2{normal.x, normal.z} / scale;
        // The normal also tilts up or down, because the walls now lean. This needs the position
        // from before the scaling, so the position must be changed last.
        normal = normalized(
            Vec3{sideways.x, normal.y - glm::dot(sideways, slope * Vec2{position.x, position.z}), sideways.y});
        position *= Vec3{scale.x, 1, scale.y};
    }
}

void dent(Surface& surface, float depth) {
    for (SurfacePoint& point : surface.points) {
        const Vec3 at = point.position;
        // The shift depends on the position alone, so points that share a place move together and
        // no seam opens. A noise value of 0.75 gives 0.75 * 2 - 1 = half the depth outwards along
        // that axis.
        point.position += (Vec3{noiseAt(at), noiseAt(at + 1.0f), noiseAt(at + 2.0f)} * 2.0f - 1.0f) * depth;
    }
}

const std::map<std::string_view, Form (*)(const Element&)> kReaders = {
    {"box", readBox},
    {"wedge", readWedge},
    {"sphere", [](const Element& element) { return ellipsoid(element, -90); }},
    {"dome", [](const Element& element) { return ellipsoid(element, 0); }},
    {"cylinder", readCylinder},
    {"cone", [](const Element& element) { return cylinder(element, element.number("r", kRadius), 0); }},
    {"capsule", readCapsule},
    {"torus", readTorus},
    {"disc", readDisc},
    {"lathe", readLathe},
    {"extrude", readExtrude},
    {"tube", readTube},
    {"leaf", readLeaf},
    {"ground", readGround},
    {"decal", [](const Element& element) { return decal(element.vec2("size", Vec2{1})); }},
    {"shadow", [](const Element& element) { return decal(element.vec2("r", Vec2{kRadius}) * 2.0f); }},
};

}  // namespace

// Dereferencing the reader below relies on reject not returning. Taper comes before lumps, so it
// measures the height of the undented shape and does not squeeze the dents.
Form readForm(const Element& element) {
    const auto reader = kReaders.find(element.tag);
    if (reader == kReaders.end()) element.reject("is not a shape");
    Form form = reader->second(element);
    if (element.has("taper")) {
        form = changed(form, [scale = element.vec2("taper")](Surface& surface) { taper(surface, scale); });
    }
    if (element.has("lumps")) {
        form = changed(form, [depth = element.number("lumps", 0)](Surface& surface) { dent(surface, depth); });
    }
    return form;
}

}  // namespace platform
