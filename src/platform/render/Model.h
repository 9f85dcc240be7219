#pragma once

#include "platform/render/Renderer.h"

namespace platform {

class Mesh;

/// Coloured shapes that move with their node (docs/models.md).
class Model final : public Renderer {
public:
    const SharedElement& shapes() const { return description(); }

    void collect(DrawList& list) override;

private:
    std::shared_ptr<const Mesh> mesh_;
};

/// A soft spot on the floor below its node, fainter the higher the node is.
class BlobShadow final : public Renderer {
public:
    void collect(DrawList& list) override;

private:
    void configure(const Element& element) override;

    float radius_ = 0.5f;
};

}  // namespace platform
