#pragma once

#include "platform/render/Atmosphere.h"
#include "platform/render/Gpu.h"

namespace platform {

class DrawList;

struct Painting {
    Atmosphere atmosphere;
    gpu::PixelRect viewport;
    bool withSky = false;
    bool wireframe = false;
    const gpu::Texture* reflection = nullptr;  // for the water
    float time = 0;
};

// Draws a finished list into the bound target, whose depth has been cleared.
void paint(const DrawList& list, const Painting& painting);

// Covers the viewport with `window` (u, v, width, height) of the picture, in the blend state that is set.
void copyPicture(const gpu::Texture& picture, bool smoothEdges, Vec4 window = {0, 0, 1, 1}, float opacity = 1);

}  // namespace platform
