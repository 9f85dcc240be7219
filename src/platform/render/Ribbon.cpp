/*
 * Turns a row of points into quads that face the eye, for fixed lines and for the path a node has
 * travelled. Both kinds end in `addBand`, which spreads width, colour and texture by distance
 * covered, not by point count. A trail keeps its newest place first, so the start width and colour
 * lie at the node.
 */
#include "platform/render/Ribbon.h"

#include "platform/core/Clocks.h"
#include "platform/render/model/Attributes.h"
#include "platform/render/pipeline/DrawList.h"
#include "platform/scene/Node.h"

namespace platform {

REGISTER_COMPONENT(Line);
REGISTER_COMPONENT(Trail);

void Ribbon::configure(const Element& element) {
    const Ref<Material> plain = makeRef<Material>(Shader::find(element.flag("additive") ? "Additive" : "Transparent"));
    plain->setSprite(readSprite(element, Sprite::Beam));
    // Set before the base reads the element, so that a material given there replaces this plain
    // one.
    setMaterial(plain);
    Renderer::configure(element);
    startWidth = element.number("width", startWidth);
    endWidth = element.number("endWidth", startWidth);
    startColor = element.color("color", startColor);
    endColor = element.color("endColor", startColor);
}

void Ribbon::addBand(DrawList& list, std::span<const Vec3> points) const {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    // Stops fewer than two points, or points that all coincide, before `length` is divided by.
    // Written this way round, it also rejects a NaN.
    if (!(length > 0)) return;

    // Copied on purpose: `lookOr` may return a reference to its argument, which is gone after this
    // statement.
    const Look look = lookOr({.sprite = Sprite::Beam});
    const auto edgeAt = [&](size_t i, float share) {
        // The direction runs from the previous point to the next, so neighbouring quads share one
        // slanted edge and leave no gap at a bend. The two ends use their single neighbour.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        const float halfWidth = lerp(startWidth, endWidth, share) * widthMultiplier / 2;
        const Vec3 side = normalized(glm::cross(along, list.view().towardEye(points[i]))) * halfWidth;
        const Vec4 color = lerp(startColor, endColor, share).toVec4();
        return std::pair(Corner{points[i] - side, {share * look.repeats, 0}, color},
                         Corner{points[i] + side, {share * look.repeats, 1}, color});
    };
    auto before = edgeAt(0, 0);
    float covered = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        covered += glm::distance(points[i - 1], points[i]);
        const auto edge = edgeAt(i, covered / length);
        list.addQuad({before.first, before.second, edge.second, edge.first}, look, Pass::Blended,
                     list.view().depthOf(points[i]));
        before = edge;
    }
}

void Line::configure(const Element& element) {
    Ribbon::configure(element);
    points = readPoints(element, 3, 0);
    isLocal = element.choice("space", {"world", "local"}) == 1;
}

void Line::collect(DrawList& list) {
    if (!isLocal) return addBand(list, points);
    std::vector<Vec3> inWorld;
    for (const Vec3& point : points) inWorld.push_back(node().transformPoint(point));
    addBand(list, inWorld);
}

void Trail::configure(const Element& element) {
    Ribbon::configure(element);
    time = element.number("time", time);
}

void Trail::onLateUpdate() {
    const float now = clocks().time();
    // A resting node adds nothing, so its trail shortens as old places expire. Places are in order
    // of time, and checking the back is enough.
    if (places_.empty() || !isZero(places_.front().position - node().position())) {
        places_.push_front({node().position(), now});
    }
    while (!places_.empty() && now - places_.back().time > time) places_.pop_back();
}

void Trail::onDisabled() {
    Ribbon::onDisabled();
    // Otherwise a node enabled again elsewhere could be joined to its old place by a band.
    clear();
}

void Trail::collect(DrawList& list) {
    std::vector<Vec3> points;
    for (const Place& place : places_) points.push_back(place.position);
    addBand(list, points);
}

}  // namespace platform
