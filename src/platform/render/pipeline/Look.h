#pragma once

#include "platform/core/Math.h"
#include "platform/render/pipeline/Sprites.h"

namespace platform {

// A material's properties, boiled down to what drawing needs.
struct Look {
    Vec4 tint{1};
    Vec4 coat{0};
    float gloss = 0;
    float glow = 0;
    float flash = 0;
    float fog = 1;
    float flame = 0;
    float damage = 0;
    bool blended = false;
    bool additive = false;
    Sprite sprite = Sprite::Beam;
    float repeats = 1;  // of the sprite along a ribbon

    bool changesColors() const { return tint != Vec4{1} || coat.a > 0 || flame > 0; }
};

}  // namespace platform
