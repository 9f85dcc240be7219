/*
 * Builds a flat sheet from two nested outlines, the shore and the edge of the deep, when the
 * element is read, then adds it to the draw list if its bounding sphere is in view. Both outlines
 * have the same number of points in the same order, which is what lets the triangles pair them by
 * index.
 */
#include "platform/render/Water.h"

#include "platform/render/pipeline/DrawList.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

constexpr int kStepsPerCorner = 6;
constexpr std::uint32_t kRimPoints = 4 * (kStepsPerCorner + 1);
constexpr float kShallowsWidth = 1.2f;

// Adds the outline that lies `inset` from the shore.
void addRim(Geometry& sheet, Vec2 half, float rounding, float inset, Color color) {
    // The corner radius shrinks with the inset, keeping both arcs on one centre: rounding 2 and
    // inset 1.2 leave 0.8. When it reaches 0, a corner's seven points coincide, but the count
    // stays 28.
    const float radius = std::max(rounding - inset, 0.0f);
    const Vec2 cornerCenter = half - inset - radius;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 side{corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1};
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            // Each corner sweeps a quarter turn: corner 1, step 3 gives 1.5 * 90 = 135 degrees.
            const float angle = (static_cast<float>(corner) + static_cast<float>(step) / kStepsPerCorner) * kPi / 2;
            const Vec2 point = side * cornerCenter + Vec2{std::cos(angle), std::sin(angle)} * radius;
            sheet.vertices.push_back({{point.x, 0, point.y}, kUp, {inset, 0, 0, 0}, toBytes(color.toVec4()), {}});
        }
    }
}

// Two triangles for each piece of the shallows, and a fan over the deep.
void addTriangles(Geometry& sheet) {
    for (std::uint32_t i = 0; i < kRimPoints; ++i) {
        const std::uint32_t next = (i + 1) % kRimPoints;
        const std::uint32_t inner = kRimPoints + i;
        const std::uint32_t innerNext = kRimPoints + next;
        // The third triangle fans out from the first inner point, which suffices because the
        // outline is convex. `next` wraps from 27 to 0 to close the ring.
        sheet.indices.insert(sheet.indices.end(),
                             {i, inner, next, next, inner, innerNext, inner, kRimPoints, innerNext});
    }
}

}  // namespace

REGISTER_COMPONENT(Water);

void Water::configure(const Element& element) {
    if (element.has("reflects")) reflectionLayers = Layers::maskOfNames(element.text("reflects"));
    const Vec2 half = element.vec2("size") / 2.0f;
    const float narrowest = std::min(half.x, half.y);
    const float rounding = std::min(element.number("round", 0), narrowest);
    addRim(sheet_, half, rounding, 0, element.color("shallow", Color::rgb(0x8fe8f0)).withAlpha(0.7f));
    // The inset stops at half the narrower side, so on a narrow sheet the deep shrinks to a line
    // or point instead of turning inside out.
    addRim(sheet_, half, rounding, std::min(kShallowsWidth, narrowest),
           element.color("color", Color::rgb(0x2fa8e0)).withAlpha(0.9f));
    addTriangles(sheet_);
    radius_ = glm::length(half);
}

BoundingSphere Water::bounds() const {
    const Vec3 scale = glm::abs(node().scale());
    return {node().position(), radius_ * std::max(scale.x, scale.z)};
}

void Water::collect(DrawList& list) {
    if (list.view().sees(bounds())) list.addGeometry(sheet_, node().localToWorld(), {}, Pass::Water, 0);
}

}  // namespace platform
