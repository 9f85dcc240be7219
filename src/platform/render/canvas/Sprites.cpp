/*
 * Turns pictures, shapes and letters into atlas sprites. Pictures and shapes share one path: pick
 * a zoom for the box, pick a pixel size, fetch or paint the bitmap under a key that holds that
 * size, then work out where its columns and rows fall. A shape is first given a picture frame of
 * its own, sliced where possible, so that boxes of different sizes can share a sprite.
 */
#include "platform/render/canvas/Sprites.h"

#include <algorithm>
#include <cmath>

#include "platform/render/canvas/Fonts.h"

namespace platform {
namespace {

constexpr float kLongestSide = 2048;
constexpr float kLongestIconSide = 200;
constexpr float kStepsPerDoubling = 4;
constexpr float kShapeMiddle = 8;  // Units of a rectangle that are painted between its corners.

// Keys hold whole quarters of a pixel, so nearly equal sizes share a glyph: 20.1 and 20.0 both
// become 80.
int quarters(float pixels) {
    return static_cast<int>(std::lround(pixels * 4));
}

/// An icon is painted at exactly the size it is shown. Anything larger takes the next of a few fixed zooms, so that
/// it is not painted anew in every frame while its size is animated.
Vec2 pixelsToPaint(Vec2 size, Vec2 zoom, float pixelsPerUnit) {
    const Vec2 exact = size * zoom * pixelsPerUnit;
    if (std::max(exact.x, exact.y) <= kLongestIconSide) return exact;
    // Steps lie a factor of 2^(1/4), about 1.19, apart. A zoom of 1.5 gives 2.34 steps, rounded up
    // to 3, so it is painted at 1.68. Taking off 0.05 keeps a zoom that is a hair above a step
    // from jumping to the next.
    const float steps = std::ceil(std::log2(std::max(zoom.x, zoom.y)) * kStepsPerDoubling - 0.05f);
    const float density = std::exp2(steps / kStepsPerDoubling) * pixelsPerUnit;
    // One density serves both axes here, and the cap keeps the longer side within kLongestSide
    // pixels.
    return size * std::min(density, kLongestSide / std::max(size.x, size.y));
}

/// Units of the box for each unit of the picture's unstretched parts.
Vec2 zoomFor(const PictureData& picture, Vec2 size) {
    const Vec2 fixed = picture.slice.low + picture.slice.high;
    const Vec2 whole = size / picture.size;
    if (fixed.x <= 0 && fixed.y <= 0) return whole;
    // Sliced one way only, it scales with the other side: a pill keeps its round ends at any height.
    if (fixed.y <= 0) return {std::min(whole.y, size.x / fixed.x), whole.y};
    if (fixed.x <= 0) return {whole.x, std::min(whole.x, size.y / fixed.y)};
    // Sliced both ways, corners keep their designed size and shrink only when the box cannot hold
    // them: 20 + 20 units in a box 30 wide give a zoom of 0.75.
    return Vec2(std::min({1.0f, size.x / fixed.x, size.y / fixed.y}));
}

// Cuts along one axis. With size 100, slices of 20 and a margin of 5, the sprite spans 110 units
// and is cut at 25/110 and 85/110; in a box of 200 at zoom 1 the lines fall at -5, 20, 180 and
// 205. The margin lies outside the box, which leaves room for shadows.
Cuts cutsFor(const PictureData& picture, int axis, Vec2 size, Vec2 zoom) {
    const float low = picture.slice.low[axis];
    const float high = picture.slice.high[axis];
    const float margin = picture.margin;
    const float painted = picture.size[axis] + 2 * margin;
    const float end = size[axis] + margin * zoom[axis];
    // Without a slice the first column or row takes the whole sprite and the other two are empty.
    if (low + high <= 0) return {{0, 1, 1, 1}, {-margin * zoom[axis], end, end, end}};
    return {{0, (margin + low) / painted, 1 - (margin + high) / painted, 1},
            {-margin * zoom[axis], low * zoom[axis], size[axis] - high * zoom[axis], end}};
}

// `content` is a function so that the layer is built inside the atlas's callback, not on each
// lookup.
template <class ContentMaker>
SlicedSprite slicedSprite(Atlas& atlas, Atlas::Key key, const PictureData& frame, Vec2 size, float pixelsPerUnit,
                          const ContentMaker& content) {
    const Vec2 zoom = zoomFor(frame, size);
    const Vec2 painted = frame.size + 2 * frame.margin;
    // Rounded to whole pixels, with at least one each way so that a tiny box still has a bitmap.
    const Vec2 pixels = glm::max(glm::round(pixelsToPaint(painted, zoom, pixelsPerUnit)), Vec2(1));
    key.width = static_cast<int>(pixels.x);
    key.height = static_cast<int>(pixels.y);
    const Atlas::Sprite sprite = atlas.get(key, [&] {
        Bitmap bitmap(Extent{{0, 0}, pixels});
        // The margin is added in units before scaling, so the content's origin lies inside the
        // bitmap's edge. Dividing the rounded pixels by the painted size makes the content fill
        // the bitmap exactly.
        paintLayer(bitmap, content(), Affine::scaling(pixels / painted) * Affine::translation(Vec2(frame.margin)));
        return bitmap;
    });
    return {sprite, cutsFor(frame, 0, size, zoom), cutsFor(frame, 1, size, zoom)};
}

// Whatever changes how a shape is painted has to be mixed in here, or two different shapes would
// share a sprite. The added 1 lets values that hash to 0 still change the result.
std::uint64_t hashOf(const Shape& shape, Vec2 size) {
    std::uint64_t hash = 0;
    const auto mix = [&hash](std::initializer_list<float> values) {
        for (const float value : values) hash = (hash ^ std::hash<float>()(value)) * 0x100000001B3 + 1;
    };
    for (const Color color : {shape.fill.from, shape.fill.to, shape.outline.color, shape.shadow.color}) {
        mix({color.r, color.g, color.b, color.a});
    }
    mix({static_cast<float>(shape.kind), static_cast<float>(shape.fill.direction), shape.radius, shape.outline.width});
    mix({shape.shadow.offset.x, shape.shadow.offset.y, shape.shadow.blur, size.x, size.y});
    return hash;
}

/// A rectangle is painted with as little middle as its gradient allows, and stretched to size.
PictureData frameFor(const Shape& shape, Vec2 size) {
    PictureData frame;
    frame.size = glm::ceil(size);
    const Vec2 offset = glm::abs(shape.shadow.offset);
    const float shadowReach = std::max(offset.x, offset.y) + shape.shadow.blur;
    // Room for the shadow, rounded up to an even number, plus 2 units: a reach of 5 gives 8.
    frame.margin = 2 * std::ceil(shadowReach / 2) + 2;
    if (shape.kind == Shape::Kind::Ellipse) return frame;

    const float radius = std::min({shape.radius, size.x / 2, size.y / 2});
    // Corners must hold the rounding or the outline, whichever is larger, and the shadow's reach.
    // Radius 12 without a shadow gives 14, so a wide plain rectangle is painted 2 * 14 + 8 = 36
    // units across.
    const float corner = 2 * std::ceil((std::max(radius, shape.outline.width) + shadowReach) / 2) + 2;
    const bool isGradient = shape.fill.from != shape.fill.to;
    // An axis along which the gradient runs cannot be stretched from a short middle; an outward
    // one runs along both.
    const bool varies[2] = {isGradient && shape.fill.direction != Paint::Direction::Down,
                            isGradient && shape.fill.direction != Paint::Direction::Right};
    for (const int axis : {0, 1}) {
        if (varies[axis] || size[axis] <= 2 * corner + kShapeMiddle) continue;
        frame.size[axis] = 2 * corner + kShapeMiddle;
        frame.slice.low[axis] = frame.slice.high[axis] = corner;
    }
    return frame;
}

Layer layerFor(const Shape& shape, Vec2 size) {
    Layer layer;
    layer.kind = Layer::Kind::Area;
    // Puts the layer's origin in the middle of the frame.
    layer.transform = Affine::translation(size / 2.0f);
    const bool isEllipse = shape.kind == Shape::Kind::Ellipse;
    layer.contours = {isEllipse ? ellipseContour(size / 2.0f) : rectangleContour(size, shape.radius)};
    layer.fill = shape.fill;
    layer.outline = shape.outline;
    layer.shadow = shape.shadow;
    return layer;
}

}  // namespace

Atlas::Sprite solidSprite(Atlas& atlas) {
    return atlas.get({}, [] { return Bitmap(Extent{{0, 0}, {2, 2}}, Pixel{255, 255, 255, 255}); });
}

Atlas::Sprite glyphSprite(Atlas& atlas, char32_t character, float pixelSize, float grow, float shift) {
    const Atlas::Key key{Atlas::Key::Kind::Glyph, character, quarters(pixelSize), quarters(grow), quarters(shift)};
    return atlas.get(key, [&] { return fonts().render(character, pixelSize, grow, shift); });
}

SlicedSprite pictureSprite(Atlas& atlas, const PictureData& picture, Vec2 size, float pixelsPerUnit) {
    return slicedSprite(atlas, {Atlas::Key::Kind::Picture, picture.id}, picture, size, pixelsPerUnit,
                        [&]() -> const Layer& { return picture.content; });
}

SlicedSprite shapeSprite(Atlas& atlas, const Shape& shape, Vec2 size, float pixelsPerUnit) {
    const PictureData frame = frameFor(shape, size);
    // Hashes the frame's size, not the box's, so plain rectangles 300 and 500 wide can use the
    // same sprite.
    return slicedSprite(atlas, {Atlas::Key::Kind::Shape, hashOf(shape, frame.size)}, frame, size, pixelsPerUnit,
                        [&] { return layerFor(shape, frame.size); });
}

}  // namespace platform
