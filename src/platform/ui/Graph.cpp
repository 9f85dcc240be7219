/*
 * Draws an optional shape and, on top of it, what a scene node holds: the first figure found under
 * the node, or else the node as a model. While a node is shown here it is marked as belonging to
 * the UI, and the mark is taken back when another replaces it.
 */
#include "platform/ui/Graph.h"

#include "platform/render/canvas/Canvas.h"
#include "platform/render/canvas/Figure.h"
#include "platform/render/canvas/Picture.h"
#include "platform/scene/Node.h"
#include "platform/ui/Attributes.h"
#include "platform/ui/Root.h"
#include "platform/ui/World.h"

namespace platform::ui {

Color Graph::color() const {
    return shape_ ? shape_->fill.from : Color{};
}

void Graph::setColor(Color color) {
    if (!shape_) shape_.emplace();
    shape_->fill = color;
}

void Graph::showNode(Handle<Node> node) {
    // The old node is released before the new one is marked, so passing the same node again leaves
    // it marked.
    if (node_) world::setShownInUi(*node_, false);
    node_ = node;
    if (node_) world::setShownInUi(*node_, true);
}

void Graph::configure(const Element& element) {
    if (!shape_ && (element.has("shape") || element.has("fill") || element.has("outline"))) {
        shape_.emplace();
        setSolid(true);
    }
    Object::configure(element);
    if (!shape_) return;

    const Shape given = parseShape(element);
    shape_->kind = readChoice(element, "shape", {"rect", "ellipse"}, shape_->kind);
    // Only attributes that are present are taken over, so a controller page that gives just a fill
    // keeps the radius and outline.
    if (element.has("radius")) shape_->radius = given.radius;
    if (element.has("fill")) shape_->fill = given.fill;
    if (element.has("outline")) shape_->outline = given.outline;
    if (element.has("shadow")) shape_->shadow = given.shadow;
}

void Graph::paint(Canvas& canvas) {
    if (shape_ && width() > 0 && height() > 0) canvas.drawShape(*shape_, {0, 0, width(), height()});
    if (!node_ || !node_->isActiveInHierarchy()) return;

    canvas.translate(pivot() * size());
    if (const Handle<Figure> figure = node_->findComponentInChildren<Figure>()) {
        figure->draw(canvas);
    } else {
        paintModel(canvas);
    }
}

void Graph::paintModel(Canvas& canvas) const {
    Vec2 a{0, 0};
    Vec2 b = size();
    if (width() <= 0 || height() <= 0) {
        // The root's corners in local units. They can come out swapped when the graph is mirrored,
        // hence the min and abs below.
        a = fromRoot({0, 0});
        b = fromRoot(root().size());
    }
    const Vec2 corner = glm::min(a, b) - pivot() * size();
    const Rect area{corner.x, corner.y, std::abs(b.x - a.x), std::abs(b.y - a.y)};
    // The model's y points up.
    const Rect view{area.x, -area.max().y, area.width, area.height};
    world::drawModel(canvas, *node_, view, area);
}

}  // namespace platform::ui
