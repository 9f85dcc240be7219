#pragma once
#include "platform/render/Gpu.h"
#include "platform/render/canvas/Overlay.h"
#include "platform/ui/Root.h"
namespace platform {
inline void drawFrame() {
    gpu::stats() = {};
    gpu::clear({0.2f, 0.6f, 0.3f, 1});
    ui::drawInterface();
    overlay::drawAll();
}
}  // namespace platform
