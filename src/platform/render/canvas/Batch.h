#pragma once

#include <span>
#include <vector>

#include "platform/render/Gpu.h"
#include "platform/render/canvas/Bitmap.h"

namespace platform {

/// Collects textured polygons and draws each run that shares a texture with one call.
class Batch {
public:
    struct Corner {
        Vec2 position;  ///< Target pixels from the top left.
        Vec2 uv;
    };

    Batch();

    void begin(Vec2 targetPixels);
    /// `corners` must be convex, and `texture` must stay as it is until the next flush.
    void add(const gpu::Texture& texture, std::span<const Corner> corners, Pixel color, bool greyed);
    void flush();
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        Corner corner;
        Pixel color;
        float greyness;
    };

    gpu::Program program_;
    gpu::VertexBuffer buffer_;
    const gpu::Texture* texture_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Vec2 targetPixels_{1, 1};
    int drawCalls_ = 0;
};

}  // namespace platform
