#pragma once

#include <array>

#include "platform/core/Element.h"
#include "platform/scene/Layers.h"

namespace platform {

/// Which layers collide with, and set off the triggers of, which. Rays and overlaps do not ask it.
class CollisionMatrix {
public:
    /// Until it is configured, all layers are partners.
    CollisionMatrix() { partners_.fill(Layers::kAll); }

    /// Names the layers in the order of the children, <layer name="Dead" touches="Default Ground"/>, and makes each a
    /// partner of those that it touches, and them of it. Call it before any scene is loaded.
    void configure(const Element& layers);

    LayerMask partnersOf(int layer) const { return partners_.at(layer); }

private:
    std::array<LayerMask, Layers::kCount> partners_;
};

CollisionMatrix& collisionMatrix();

}  // namespace platform
