#pragma once

#include "platform/core/Math.h"

namespace platform {

/// Sky, fog and light. The defaults are a sunny day, lit from behind the left shoulder of someone who looks along z.
struct Atmosphere {
    Color sky{0.24f, 0.62f, 0.98f, 1};
    /// Also the colour of the fog.
    Color horizon{0.80f, 0.94f, 1.0f, 1};
    /// What colours are multiplied by on the sunny side, and on the other.
    Color light{1.0f, 0.99f, 0.95f, 1};
    Color shade{0.72f, 0.72f, 0.87f, 1};
    Vec3 toSun{-0.50f, 0.72f, -0.48f};
    float fogStart = 30;
    float fogEnd = 130;
    /// The height on which blob shadows lie.
    float floor = 0;
};

}  // namespace platform
