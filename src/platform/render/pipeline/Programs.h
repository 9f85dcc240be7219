// The shaders of the world itself. Each is compiled when first asked for.
#pragma once

#include "platform/render/Gpu.h"

namespace platform::programs {

gpu::Program& solid();
gpu::Program& cracked();
gpu::Program& blended();
gpu::Program& water();
gpu::Program& sky();

// These two cover the viewport with the part `window` (u, v, width, height) of a picture, times `opacity`.
gpu::Program& copy();
// Softens the stairs on edges, where multisampling would cost too much.
gpu::Program& smoothCopy();

}  // namespace platform::programs
