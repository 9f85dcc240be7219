/*
 * Paints a tree of layers into a bitmap. paintLayer multiplies the transforms on the way down and
 * paints either straight into the target or, when a layer has to be treated as a whole, into a
 * bitmap of its own, which is backed, recoloured and then composited. Areas and lines become
 * distance fields that give the shadow, the fill and the outline; an emoji is a scaled image.
 * paintContent and paintLayer call each other for the children in list order, so later layers
 * cover earlier ones.
 */
#include "platform/render/canvas/Layer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "platform/render/canvas/DistanceField.h"
#include "platform/render/canvas/Fonts.h"

namespace platform {
namespace {

constexpr int kFull = 255;

/// Widths and offsets follow the transform by one factor, so that an outline stays even when a layer is squashed.
float pixelsPerUnit(const Affine& transform) {
    // The geometric mean of both axis lengths: a layer stretched 4 times across and 1 time down
    // gives 2.
    return std::sqrt(glm::length(transform.xAxis) * glm::length(transform.yAxis));
}

/// How much of a pixel is covered, from 0 to kFull, by an edge that fades over `softness` pixels.
int coverage(float distance, float softness) {
    // The edge itself is half covered. With a softness of 1, a distance of -0.5 gives 255, 0 gives
    // 128 and 0.5 gives 0.
    const float share = 0.5f - distance / softness;
    if (share <= 0) return 0;
    if (share >= 1) return kFull;
    // Only wide fades are eased at both ends; an edge one pixel wide stays linear.
    const float eased = softness > 1 ? share * share * (3 - 2 * share) : share;
    return static_cast<int>(std::lround(eased * kFull));
}

Extent boundsOf(const std::vector<Contour>& contours, const Affine& transform) {
    Extent bounds;
    for (const Contour& contour : contours) {
        for (const Vec2& point : contour) bounds = bounds.with(transform.apply(point));
    }
    return bounds;
}

bool hasShadow(const Layer& layer) {
    return layer.shadow.color.a > 0;
}

bool isVector(const Layer& layer) {
    return layer.kind == Layer::Kind::Area || layer.kind == Layer::Kind::Line;
}

bool isRecolored(const Layer& layer) {
    const Color tint = layer.tint;
    return layer.hue != 0 || layer.saturation != 1 || tint.r != 1 || tint.g != 1 || tint.b != 1 || tint.a != 1;
}

/// The colour of a layer's fill at each pixel. A gradient spans the layer's own box and turns with it.
class FillSampler {
public:
    FillSampler(const Layer& layer, const Affine& transform) : direction_(layer.fill.direction) {
        const Extent box = boundsOf(layer.contours, {}).grown(layer.grow);
        // The inverse leads from a target pixel back into the box as a unit square, so that 0 and
        // 1 are its sides however the layer is turned.
        toBox_ = (transform * Affine::translation(box.low) * Affine::scaling(box.size())).inverse();
        const Pixel from = Pixel::of(layer.fill.from);
        const Pixel to = Pixel::of(layer.fill.to);
        for (int i = 0; i <= kFull; ++i) ramp_[i] = from.scaled(kFull - i) + to.scaled(i);
    }

    Pixel at(int x, int y) const { return ramp_[static_cast<int>(std::clamp(progress(x, y), 0.0f, 1.0f) * kFull)]; }

private:
    float progress(int x, int y) const {
        const float down = toBox_.xAxis.y * x + toBox_.yAxis.y * y + toBox_.origin.y;
        if (direction_ == Paint::Direction::Down) return down;
        const float across = toBox_.xAxis.x * x + toBox_.yAxis.x * y + toBox_.origin.x;
        if (direction_ == Paint::Direction::Right) return across;
        // Twice the distance from the middle: 0 there, 1 halfway along a side and about 1.41 in a
        // corner, which at() clamps to the last colour.
        return 2 * std::sqrt((across - 0.5f) * (across - 0.5f) + (down - 0.5f) * (down - 0.5f));
    }

    Paint::Direction direction_;
    Affine toBox_;
    std::array<Pixel, kFull + 1> ramp_;
};

/// Paints `color` wherever the field, moved by `offset`, is below `edge`.
void paintSilhouette(Bitmap& target, const DistanceField& field, float edge, float softness, Vec2 offset, Color color) {
    const Pixel paint = Pixel::of(color);
    const int shiftX = static_cast<int>(std::round(offset.x));
    const int shiftY = static_cast<int>(std::round(offset.y));
    for (int y = field.top; y < field.bottom(); ++y) {
        for (int x = field.left; x < field.right(); ++x) {
            const int covered = coverage(field.at(x, y) - edge, softness);
            // The field is read at the unmoved place and painted at the moved one, which may lie
            // outside the target.
            if (covered == 0 || !target.contains(x + shiftX, y + shiftY)) continue;
            Pixel& pixel = target.at(x + shiftX, y + shiftY);
            pixel = paint.scaled(covered).over(pixel);
        }
    }
}

void paintShadow(Bitmap& target, const DistanceField& field, float edge, const Shadow& shadow, float scale) {
    paintSilhouette(target, field, edge, 1 + shadow.blur * scale, shadow.offset * scale, shadow.color);
}

void paintVector(Bitmap& target, const Layer& layer, const Affine& transform) {
    std::vector<Contour> contours = layer.contours;
    for (Contour& contour : contours) {
        for (Vec2& point : contour) point = transform.apply(point);
    }
    const float scale = pixelsPerUnit(transform);
    const float edge = layer.grow * scale;
    // Distances are negative inside an area. An outline 3 wide at scale 2 without grow lies
    // between innerEdge -6 and edge 0.
    const float innerEdge = edge - layer.outline.width * scale;
    const float softness = 1 + layer.blur * scale;
    // Half of the wider fade and a pixel to spare. Both the area and the reach of the field
    // include it, or soft edges would be cut off.
    const float fringe = std::max(layer.blur, layer.shadow.blur) * scale / 2 + 1;
    const Extent area = boundsOf(contours, {}).grown(edge + fringe).cut(target.bounds());
    const DistanceField field =
        distancesTo(contours, layer.kind == Layer::Kind::Area, area, std::max(edge, -innerEdge) + fringe);
    if (hasShadow(layer)) paintShadow(target, field, edge, layer.shadow, scale);

    const FillSampler fill(layer, transform);
    const Pixel outline = Pixel::of(layer.outline.color);
    for (int y = field.top; y < field.bottom(); ++y) {
        for (int x = field.left; x < field.right(); ++x) {
            const int whole = coverage(field.at(x, y) - edge, softness);
            if (whole == 0) continue;
            const int inner = coverage(field.at(x, y) - innerEdge, softness);
            // As innerEdge is not beyond edge, inner is at most whole and the outline takes the
            // rest: with 200 and 50 it gets 150.
            const Pixel paint =
                inner == kFull ? fill.at(x, y) : fill.at(x, y).scaled(inner) + outline.scaled(whole - inner);
            target.at(x, y) = paint.over(target.at(x, y));
        }
    }
}

void paintEmoji(Bitmap& target, const Layer& layer, const Affine& transform) {
    const Bitmap& image = fonts().emojiImage(layer.emoji);
    // Leaving here also keeps the height of an empty image out of the division below.
    if (image.cells.empty()) return;
    const float side = boundsOf(layer.contours, {}).size().y;
    const Affine centered = Affine::translation(Vec2(image.width, image.height) / -2.0f);
    // From right to left: the image is centred on the origin, scaled by its height and placed. A
    // side of 64 and an image 128 high give 0.5.
    drawBitmap(target, image, transform * Affine::scaling(Vec2(side / image.height)) * centered);
}

void paintContent(Bitmap& target, const Layer& layer, const Affine& transform) {
    if (isVector(layer)) paintVector(target, layer, transform);
    if (layer.kind == Layer::Kind::Emoji) paintEmoji(target, layer, transform);
    for (const Layer& child : layer.children) paintLayer(target, child, transform);
}

Pixel combine(Pixel source, Pixel below, Layer::Mode mode) {
    if (mode == Layer::Mode::Over) return source.over(below);
    // What the source leaves uncovered. Erase stops there; Inside adds the source in proportion to
    // the alpha below, so that the alpha stays as it was, apart from rounding.
    const Pixel remaining = below.scaled(kFull - source.a);
    return mode == Layer::Mode::Erase ? remaining : remaining + source.scaled(below.a);
}

/// `source` must lie within `target`.
void composite(Bitmap& target, const Bitmap& source, Layer::Mode mode) {
    for (int y = source.top; y < source.bottom(); ++y) {
        for (int x = source.left; x < source.right(); ++x) {
            if (source.at(x, y).a > 0) target.at(x, y) = combine(source.at(x, y), target.at(x, y), mode);
        }
    }
}

/// The artwork as a sticker: on an outline and a shadow that follow its silhouette.
Bitmap withBacking(const Bitmap& artwork, const Layer& layer, float scale) {
    const float edge = layer.outline.width * scale;
    const DistanceField field = distancesTo(artwork, edge + layer.shadow.blur * scale + 1);
    // No larger than the artwork's bitmap, so that one must already have room for the outline and
    // the shadow, as paintedBounds gives it.
    Bitmap sticker(artwork.bounds());
    // The field knows nothing of the inside, so a blurred shadow has to fade outward only.
    if (hasShadow(layer)) paintShadow(sticker, field, edge + layer.shadow.blur * scale / 2, layer.shadow, scale);
    if (edge > 0) paintSilhouette(sticker, field, edge, 1, {0, 0}, layer.outline.color);
    composite(sticker, artwork, Layer::Mode::Over);
    return sticker;
}

bool needsBacking(const Layer& layer) {
    // paintVector draws the outline and shadow of areas and lines itself.
    return !isVector(layer) && (layer.outline.width > 0 || hasShadow(layer));
}

bool needsOwnBitmap(const Layer& layer) {
    // Inside and Erase act on everything the bitmap holds, so a group with such a child needs its
    // own, or the child would also change what was painted before the group.
    const auto dependsOnSiblings = [](const Layer& child) { return child.mode != Layer::Mode::Over; };
    return dependsOnSiblings(layer) || isRecolored(layer) || needsBacking(layer) ||
           std::ranges::any_of(layer.children, dependsOnSiblings);
}

}  // namespace

PictureData::PictureData() {
    static std::atomic<std::uint64_t> lastId = 0;
    // The first id is 1. The atomic counter keeps ids distinct across threads, but a copied
    // picture keeps the id of its source.
    id = ++lastId;
}

Extent paintedBounds(const Layer& layer, const Affine& parent) {
    const Affine transform = parent * layer.transform;
    const float scale = pixelsPerUnit(transform);
    Extent bounds = boundsOf(layer.contours, transform);
    for (const Layer& child : layer.children) {
        // Inside and Erase children add no paint where their siblings have none.
        if (child.mode == Layer::Mode::Over) bounds = bounds.joined(paintedBounds(child, transform));
    }
    // Half of a blur falls outside the edge. A blur of 4 at scale 2, with no grow or outline, adds
    // 4 pixels and 1 for the soft edge.
    bounds = bounds.grown((layer.grow + layer.blur / 2 + (isVector(layer) ? 0 : layer.outline.width)) * scale + 1);
    if (!hasShadow(layer)) return bounds;
    return bounds.joined(bounds.moved(layer.shadow.offset * scale)).grown(layer.shadow.blur * scale);
}

void paintLayer(Bitmap& target, const Layer& layer, const Affine& parent) {
    const Affine transform = parent * layer.transform;
    if (transform.isFlat()) return;
    if (!needsOwnBitmap(layer)) {
        paintContent(target, layer, transform);
        return;
    }
    // It takes `parent` because paintedBounds applies the layer's transform itself. The cut keeps
    // the bitmap within the target, as composite requires.
    Bitmap own(paintedBounds(layer, parent).cut(target.bounds()));
    paintContent(own, layer, transform);
    if (needsBacking(layer)) own = withBacking(own, layer, pixelsPerUnit(transform));
    // After the backing, so that outline and shadow change colour with the artwork.
    if (isRecolored(layer)) recolor(own, layer.hue, layer.saturation, layer.tint);
    composite(target, own, layer.mode);
}

}  // namespace platform
