#pragma once

#include <optional>

#include "platform/render/canvas/Shape.h"
#include "platform/ui/Object.h"

namespace platform {
class Node;
}

namespace platform::ui {

/// A plain shape, and a holder for a 3D model, an effect or a 2D figure.
class Graph : public Object {
public:
    Color color() const override;
    void setColor(Color color) override;

    /// Draws `node` here and no longer in the world, clipped and scrolled with the graph. The node's origin is the
    /// graph's pivot, one of its units is one UI unit, and its y points up. A model is cut off at the graph's box; a
    /// graph without a size lets it cover the screen, which costs more. A figure is never cut off. The node stays the
    /// caller's to destroy. Null shows nothing again.
    void showNode(Handle<Node> node);
    Handle<Node> shownNode() const { return node_; }
    bool hasShape() const { return shape_.has_value(); }

    void configure(const Element& element) override;

protected:
    void paint(Canvas& canvas) override;

private:
    void paintModel(Canvas& canvas) const;

    std::optional<Shape> shape_;
    Handle<Node> node_;
};

}  // namespace platform::ui
