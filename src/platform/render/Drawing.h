#pragma once
#include "platform/render/Gpu.h"
namespace platform {
inline void drawFrame() {
    gpu::clear({0.2f, 0.6f, 0.3f, 1});
}
}  // namespace platform
