// The small white pictures that particles, ribbons and decals are drawn with. They lie one above the other in a
// single texture, so that everything translucent is one draw call and a ribbon can repeat its sprite along u.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

namespace gpu {
class Texture;
}

enum class Sprite {
    Square,
    Soft,
    Disc,
    Ring,
    Star,
    Spark,
    Puff,
    Splat,
    Drop,
    Flame,
    Leaf,
    Heart,
    Plus,
    Beam,
    Dash,
    Bolt,
    Shadow
};

std::optional<Sprite> spriteNamed(std::string_view name);

// Where `v`, from 0 to 1 within the sprite, lies in the texture.
float sheetV(Sprite sprite, float v);

const gpu::Texture& spriteSheet();

}  // namespace platform
