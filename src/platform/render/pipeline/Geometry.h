#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

using Bytes4 = glm::vec<4, std::uint8_t>;

// Each channel from 0 to 1.
inline Bytes4 toBytes(Vec4 channels) {
    return Bytes4(glm::clamp(channels, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The one vertex of all 3D drawing. It carries everything a material says, so materials never split a batch.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec4 pattern;  // solid: place in the model and damage; blended: sprite u and v, unused, and 1 if additive
    Bytes4 color;
    Bytes4 finish;  // gloss, glow, flash, fog
};

// Painted triangles in a model's own space.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace platform
