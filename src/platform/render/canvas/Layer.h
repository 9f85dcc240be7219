#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/canvas/Bitmap.h"
#include "platform/render/canvas/Contours.h"
#include "platform/render/canvas/Shape.h"

namespace platform {

/// One element of a picture, ready to paint.
struct Layer {
    enum class Kind { Area, Line, Emoji, Group };
    /// How it meets the earlier layers of its group: on top, only where they have painted, or rubbing them out.
    enum class Mode { Over, Inside, Erase };

    Kind kind = Kind::Group;
    Mode mode = Mode::Over;
    Affine transform;

    std::vector<Contour> contours;  ///< Of an area or a line; for an emoji, the corners of its square.
    float grow = 0;                 ///< How far the paint reaches beyond the contours: half a line's width.
    char32_t emoji = 0;
    std::vector<Layer> children;

    Paint fill;
    Outline outline;  ///< Lies inside an area and a line, outside an emoji and a group.
    Shadow shadow;
    float blur = 0;

    Color tint{1, 1, 1, 1};
    float hue = 0;
    float saturation = 1;
};

/// The parts of a picture that keep their size when it is stretched.
struct Slice {
    Vec2 low{0, 0};   ///< Left and top.
    Vec2 high{0, 0};  ///< Right and bottom.
};

struct PictureData {
    PictureData();

    std::uint64_t id;  ///< Never reused, so that it can key a cache that outlives the picture.
    Vec2 size{0, 0};
    float margin = 0;  ///< How far it may paint beyond its size.
    Slice slice;
    Layer content;
};

/// All that the layer can paint, after `parent` has placed it.
Extent paintedBounds(const Layer& layer, const Affine& parent);

/// `parent` leads from the space that the layer stands in to the target's pixels.
void paintLayer(Bitmap& target, const Layer& layer, const Affine& parent);

}  // namespace platform
