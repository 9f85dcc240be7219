#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/pipeline/Geometry.h"
#include "platform/render/pipeline/View.h"
#include "platform/scene/Layers.h"

namespace platform {

/// A level, rippling sheet at its node's height.
class Water final : public Renderer {
public:
    /// What is mirrored in it, and what is seen through it.
    LayerMask reflectionLayers = Layers::kAll;
    LayerMask refractionLayers = Layers::kAll;

    BoundingSphere bounds() const;
    void collect(DrawList& list) override;

private:
    void configure(const Element& element) override;

    Geometry sheet_;
    float radius_ = 0;
};

}  // namespace platform
