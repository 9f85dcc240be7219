// Decides at what resolution pictures, shapes and letters are painted, and finds them in the atlas.
#pragma once

#include <array>

#include "platform/render/canvas/Atlas.h"
#include "platform/render/canvas/Layer.h"

namespace platform {

/// Where the four lines that cut a sprite into three columns or rows lie: as shares of the sprite, and in the box.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

/// A sprite laid over a box; only the middle column and row are stretched.
struct SlicedSprite {
    Atlas::Sprite sprite;
    Cuts columns;
    Cuts rows;
};

Atlas::Sprite solidSprite(Atlas& atlas);
/// `grow` and `shift` are in pixels; see Fonts::render.
Atlas::Sprite glyphSprite(Atlas& atlas, char32_t character, float pixelSize, float grow, float shift);

/// `size` is that of the box to fill, in units.
SlicedSprite pictureSprite(Atlas& atlas, const PictureData& picture, Vec2 size, float pixelsPerUnit);
SlicedSprite shapeSprite(Atlas& atlas, const Shape& shape, Vec2 size, float pixelsPerUnit);

}  // namespace platform
