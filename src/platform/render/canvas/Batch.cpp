/*
 * Gathers convex polygons as triangles and sends them to the GPU together when the texture changes
 * or flush() is called. begin() sets the target size and drops whatever is still waiting, so the
 * previous frame has to be flushed before it.
 */
#include "platform/render/canvas/Batch.h"

namespace platform {
namespace {

// Pixel (0, 0) becomes (-1, 1) in clip space, the top left; the negative factor turns y over,
// which counts downwards in target pixels.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 cornerColor;
layout(location = 2) in float cornerGreyness;
uniform vec2 targetPixels;
out vec2 uv;
flat out vec4 color;
flat out float greyness;
void main() {
    uv = corner.zw;
    color = cornerColor;
    greyness = cornerGreyness;
    gl_Position = vec4((corner.xy / targetPixels - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D image;
in vec2 uv;
flat in vec4 color;
flat in float greyness;
out vec4 result;
void main() {
    result = texture(image, uv) * color;
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.30, 0.59, 0.11))), greyness);
})";

}  // namespace

Batch::Batch()
    : program_("canvas", kVertexShader, kFragmentShader),
      buffer_(sizeof(Vertex), {{gpu::Attribute::Float, 4, offsetof(Vertex, corner)},
                               {gpu::Attribute::Byte, 4, offsetof(Vertex, color)},
                               {gpu::Attribute::Float, 1, offsetof(Vertex, greyness)}}) {}

void Batch::begin(Vec2 targetPixels) {
    targetPixels_ = targetPixels;
    drawCalls_ = 0;
    vertices_.clear();
    indices_.clear();
}

void Batch::add(const gpu::Texture& texture, std::span<const Corner> corners, Pixel color, bool greyed) {
    // Must come before `first` is taken: a flush empties the vertices, and numbering starts at 0
    // again.
    if (&texture != texture_) flush();
    texture_ = &texture;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Corner& corner : corners) vertices_.push_back({corner, color, greyed ? 1.0f : 0.0f});
    // A fan around the first corner: four corners stored from vertex 8 on give 8, 9, 10 and 8, 10,
    // 11. Fewer than three give no triangle.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

void Batch::flush() {
    // Also covers the time before the first add(), when `texture_` is still null.
    if (indices_.empty()) return;
    gpu::setState(gpu::Blend::Premultiplied);
    gpu::setViewport({0, 0, static_cast<int>(targetPixels_.x), static_cast<int>(targetPixels_.y)});
    program_.use();
    program_.set("targetPixels", targetPixels_);
    texture_->bind();
    buffer_.upload(vertices_.data(), vertices_.size(), indices_);
    buffer_.draw(0, indices_.size());
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace platform
