/*
 * Turns drawing calls into textured polygons in target pixels, cuts them on the CPU and hands them
 * to a batch. The transform, tint, clip and wedge in force form one state, which save() and
 * restore() copy whole. Shapes, pictures and letters first fetch a sprite from the atlas, painted
 * at a density that suits the current zoom, and like all other drawing they end in addQuad().
 * begin() has to come first in each frame, because it creates the parts that the other methods use
 * and resets the state; end() sends the last polygons.
 */
#include "platform/render/canvas/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/render/canvas/Fonts.h"
#include "platform/render/canvas/Picture.h"
#include "platform/render/canvas/Sprites.h"
#include "platform/render/canvas/Text.h"

namespace platform {
namespace {

using Polygon = std::vector<Batch::Corner>;

constexpr Color kWhite{1, 1, 1, 1};
constexpr float kLargestGlyphPixels = 512;
constexpr float kPenPositionsPerPixel = 2;

struct Wedge {
    Affine fromLocal;  ///< To target pixels, from a space whose origin is the wedge's tip.
    float startDegrees = 0;
    float sweepDegrees = 0;  ///< Never negative.
};

// What save() copies. The clip and the wedge are kept in target pixels, so later changes of the
// transform do not move them.
struct State {
    Affine transform;
    Color tint = kWhite;
    bool greyed = false;
    bool glowing = false;
    Extent clip;
    std::optional<Wedge> wedge;
};

/// Keeps the part of a convex polygon on the side of `point` that `inward` points to.
void cutPolygon(Polygon& polygon, Vec2 point, Vec2 inward) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Batch::Corner& from = polygon[i];
        const Batch::Corner& to = polygon[(i + 1) % polygon.size()];
        // Positive on the side that is kept. Only the sign and the ratio of two depths matter, so
        // `inward` could have any length.
        const float fromDepth = glm::dot(from.position - point, inward);
        const float toDepth = glm::dot(to.position - point, inward);
        if (fromDepth >= 0) kept.push_back(from);
        if ((fromDepth >= 0) == (toDepth >= 0)) continue;
        // Where the edge crosses the line: depths 3 and -1 give 3/4 of the way. The signs differ
        // here, so the divisor cannot be zero. The uv moves by the same share, which keeps the
        // image in place.
        const float share = fromDepth / (fromDepth - toDepth);
        kept.push_back({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share)});
    }
    polygon = std::move(kept);
}

void cutPolygon(Polygon& polygon, const Extent& clip) {
    const auto isInside = [&clip](const Batch::Corner& corner) { return clip.contains(corner.position); };
    // Most sprites need no cutting, and an empty polygon leaves here too.
    if (std::ranges::all_of(polygon, isInside)) return;
    cutPolygon(polygon, clip.low, {1, 0});
    cutPolygon(polygon, clip.low, {0, 1});
    cutPolygon(polygon, clip.high, {-1, 0});
    cutPolygon(polygon, clip.high, {0, -1});
}

/// The part of the polygon in one half of the wedge. A half is always convex, which the whole need not be.
Polygon halfWedgeOf(Polygon polygon, const Wedge& wedge, int half) {
    // The cuts are made in the wedge's own space, where its edges pass through the origin and
    // angles are true even if the transform squashes them on the target.
    const Affine toLocal = wedge.fromLocal.inverse();
    const float start = wedge.startDegrees + half * wedge.sweepDegrees / 2;
    for (Batch::Corner& corner : polygon) corner.position = toLocal.apply(corner.position);
    // With 0 degrees up and angles clockwise, the x axis turned by an angle points to its
    // clockwise side. For a start of 0 and a sweep of 180, half 0 keeps what is right of the tip
    // and, by the next cut, above it; half 1 keeps the quarter below that.
    cutPolygon(polygon, {0, 0}, Affine::rotation(start).xAxis);
    cutPolygon(polygon, {0, 0}, -Affine::rotation(start + wedge.sweepDegrees / 2).xAxis);
    for (Batch::Corner& corner : polygon) corner.position = wedge.fromLocal.apply(corner.position);
    return polygon;
}

}  // namespace

struct Canvas::Parts {
    Batch batch;
    // Holds a reference to `batch`, which therefore has to be declared before it.
    Atlas atlas{batch};
    State state;
    std::vector<State> savedStates;
    float pixelsPerUnit = 1;
    // Working space of addQuad(); its contents mean nothing between calls.
    Polygon polygon;

    /// Pixels per unit to paint at. It follows the transform only in doublings, so that a popping dialog or a
    /// squashed button is drawn from the sprites that it has at rest.
    float paintingDensity() const {
        constexpr float kToleratedBlur = 1.3f;
        constexpr float kMostDoublings = 3;
        // 1 means the size at rest, whatever the pixel density of the target.
        const float zoom = state.transform.magnification() / pixelsPerUnit;
        if (zoom > 0.5f && zoom < kToleratedBlur) return pixelsPerUnit;
        // A zoom of 2 gives log2(2 / 1.3) = 0.62, rounded up to one doubling; a zoom of 3 gives
        // 1.2 and so two. The limits are 1/8 and 8 times the resting density, beyond which the
        // sprite is simply stretched.
        return pixelsPerUnit *
               std::exp2(std::clamp(std::ceil(std::log2(zoom / kToleratedBlur)), -kMostDoublings, kMostDoublings));
    }

    /// Whether a sprite painted at `density` maps onto the target pixel for pixel.
    bool isPixelExact(float density) const {
        // The axes show that there is no rotation, mirroring or other scale. The origin is not
        // looked at, so callers still have to round it.
        const auto isNear = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-4f; };
        return isNear(state.transform.xAxis, {density, 0}) && isNear(state.transform.yAxis, {0, density});
    }

    void addQuad(const gpu::Texture& texture, const Affine& toPixels, const Extent& area, const Extent& uv,
                 Color color) {
        polygon.clear();
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            polygon.push_back(
                {toPixels.apply(glm::mix(area.low, area.high, corner)), glm::mix(uv.low, uv.high, corner)});
        }
        // The clip comes before the wedge: both leave convex pieces, so the batch can draw the
        // result as a fan.
        cutPolygon(polygon, state.clip);
        Pixel paint = Pixel::of(color * state.tint);
        // With premultiplied blending an alpha of 0 takes nothing away from what lies below, so
        // the colour is added. It was already multiplied by the real alpha, so fading still dims a
        // glow.
        if (state.glowing) paint.a = 0;
        if (!state.wedge) {
            if (!polygon.empty()) batch.add(texture, polygon, paint, state.greyed);
            return;
        }
        // halfWedgeOf() takes its polygon by value, so both halves start from the same one. A half
        // that was cut away entirely adds no triangles.
        for (const int half : {0, 1}) batch.add(texture, halfWedgeOf(polygon, *state.wedge, half), paint, state.greyed);
    }

    void addSliced(const SlicedSprite& sliced, const Rect& rect) {
        const auto& [sprite, columns, rows] = sliced;
        Affine toPixels = state.transform * Affine::translation(rect.min());
        // At rest the sprite is moved to the nearest whole pixel, so that its texels are not
        // smeared over two. Under any other transform rounding would make movement jerk.
        if (isPixelExact(pixelsPerUnit)) toPixels.origin = glm::round(toPixels.origin);
        const auto uvAt = [&](int column, int row) {
            return glm::mix(sliced.sprite.uv.low, sliced.sprite.uv.high,
                            Vec2(sliced.columns.source[column], sliced.rows.source[row]));
        };
        // Three columns and three rows lie between four edges each. `target` holds the edges in
        // units from the corner of `rect`, `source` the matching fractions of the sprite's uv.
        // Strips without any extent are skipped.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const Extent area{{columns.target[column], rows.target[row]},
                                  {columns.target[column + 1], rows.target[row + 1]}};
                if (area.isEmpty()) continue;
                addQuad(*sprite.texture, toPixels, area, {uvAt(column, row), uvAt(column + 1, row + 1)}, kWhite);
            }
        }
    }

    /// `grow` is in units.
    void addGlyph(char32_t character, Vec2 pen, float fontSize, float grow, Color color) {
        if (character == U' ' || character == U'\n') return;
        // Limits the bitmap of huge letters: size 100 at density 8 would need 800 pixels, so the
        // density drops to 5.12 and the quad is stretched instead.
        const float density = std::min(paintingDensity(), kLargestGlyphPixels / fontSize);
        // The sprite's area is in painted pixels, so the last factor turns these back into units.
        Affine toPixels = state.transform * Affine::translation(pen) * Affine::scaling(Vec2(1 / density));
        // Tested before the sprite is asked for, so that letters out of sight are not painted. The
        // margin of two font sizes is there because only the pen's position is known yet.
        if (!state.clip.grown(2 * fontSize * state.transform.magnification()).contains(toPixels.origin)) return;

        // Text is sharp only on whole pixels; the glyph is painted shifted instead, to keep the spacing even.
        float shift = 0;
        if (isPixelExact(density)) {
            // A pen at 10.3 goes to the nearest half, 10.5: the quad starts at 10 and the glyph is
            // painted 0.5 further right. There are only two possible shifts, 0 and 0.5, which
            // limits how many versions of a glyph the atlas has to hold.
            const float x = std::round(toPixels.origin.x * kPenPositionsPerPixel) / kPenPositionsPerPixel;
            toPixels.origin = {std::floor(x), std::round(toPixels.origin.y)};
            shift = x - toPixels.origin.x;
        }
        const Atlas::Sprite sprite = glyphSprite(atlas, character, fontSize * density, grow * density, shift);
        if (sprite.texture) addQuad(*sprite.texture, toPixels, sprite.pixels, sprite.uv, color);
    }
};

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::begin(Vec2 pixels, float pixelsPerUnit) {
    // Made here and not in the constructor, so that a Canvas can exist before there is a GL
    // context.
    if (!parts_) parts_ = std::make_unique<Parts>();
    // Empties the batch, which beginPass() relies on.
    parts_->batch.begin(pixels);
    parts_->atlas.beginPass();
    parts_->pixelsPerUnit = pixelsPerUnit;
    parts_->savedStates.clear();
    // Also drops whatever an unmatched save() or a clip left behind in the last frame.
    parts_->state = {};
    parts_->state.transform = Affine::scaling(Vec2(pixelsPerUnit));
    parts_->state.clip = {{0, 0}, pixels};
}

void Canvas::end() {
    parts_->batch.flush();
}

void Canvas::save() {
    parts_->savedStates.push_back(parts_->state);
}

void Canvas::restore() {
    // A restore() without a save() changes nothing.
    if (parts_->savedStates.empty()) return;
    parts_->state = parts_->savedStates.back();
    parts_->savedStates.pop_back();
}

void Canvas::translate(Vec2 offset) {
    transform(Affine::translation(offset));
}

void Canvas::scale(Vec2 factors) {
    transform(Affine::scaling(factors));
}

void Canvas::rotate(float degreesClockwise) {
    transform(Affine::rotation(degreesClockwise));
}

void Canvas::transform(const Affine& inner) {
    // The new transform acts first, in the coordinates already in force: after scale(2),
    // translate(10) moves by 20.
    parts_->state.transform = parts_->state.transform * inner;
}

void Canvas::fade(float alpha) {
    // Fades multiply, so two of 0.5 leave a quarter. The clamp keeps a fade from making anything
    // more opaque.
    parts_->state.tint.a *= std::clamp(alpha, 0.0f, 1.0f);
}

void Canvas::tint(Color color) {
    parts_->state.tint = parts_->state.tint * color;
}

void Canvas::grey() {
    parts_->state.greyed = true;
}

void Canvas::glow() {
    parts_->state.glowing = true;
}

void Canvas::clip(const Rect& rect) {
    State& state = parts_->state;
    // Can only shrink the clip; a wider one comes back through restore().
    state.clip = state.clip.cut(Extent::of(state.transform.boundsOf(rect)));
}

void Canvas::clipWedge(Vec2 center, float startDegrees, float sweepDegrees) {
    State& state = parts_->state;
    state.wedge.reset();
    // A full turn hides nothing, so it only removes the earlier wedge.
    if (std::abs(sweepDegrees) >= 360) return;
    if (sweepDegrees == 0) state.clip = {};
    // A negative sweep is turned round: start 90 and sweep -60 become start 30 and sweep 60.
    state.wedge = {state.transform * Affine::translation(center), startDegrees + std::min(sweepDegrees, 0.0f),
                   std::abs(sweepDegrees)};
}

// Looks at the clip but not at the wedge, so it may be true for something that the wedge hides.
bool Canvas::isVisible(const Rect& rect) const {
    const State& state = parts_->state;
    if (state.tint.a <= 0 || state.transform.isFlat()) return false;
    const Extent area = Extent::of(state.transform.boundsOf(rect));
    return !area.isEmpty() && !state.clip.cut(area).isEmpty();
}

void Canvas::fillRect(const Rect& rect, Color color) {
    if (color.a <= 0 || !isVisible(rect)) return;
    // One sprite serves all colours, as the colour travels with the vertices.
    const Atlas::Sprite solid = solidSprite(parts_->atlas);
    parts_->addQuad(*solid.texture, parts_->state.transform, Extent::of(rect), solid.uv, color);
}

void Canvas::drawShape(const Shape& shape, const Rect& rect) {
    // A plain rectangle needs no painting of its own, whatever its size, and can use the solid
    // sprite.
    const bool isPlain = shape.fill.from == shape.fill.to && shape.outline.width <= 0 && shape.shadow.color.a <= 0;
    if (isPlain && shape.kind == Shape::Kind::Rectangle && shape.radius <= 0) {
        fillRect(rect, shape.fill.from);
        return;
    }
    // How far the shadow can stick out on any side: an offset of (3, 4) with a blur of 6 reaches
    // 11 units. Without it, a shape just outside the clip would lose a shadow that is still in
    // view.
    const float shadowReach = glm::length(shape.shadow.offset) + shape.shadow.blur;
    if (Extent::of(rect).isEmpty() || !isVisible(Extent::of(rect).grown(shadowReach).rect())) return;
    parts_->addSliced(shapeSprite(parts_->atlas, shape, rect.size(), parts_->paintingDensity()), rect);
}

void Canvas::drawPicture(const Picture& picture, const Rect& rect) {
    if (!picture || Extent::of(rect).isEmpty()) return;
    const PictureData& data = picture.data();
    if (!isVisible(Extent::of(rect).grown(data.margin).rect())) return;
    parts_->addSliced(pictureSprite(parts_->atlas, data, rect.size(), parts_->paintingDensity()), rect);
}

void Canvas::drawText(const TextLayout& text, Vec2 position, int visibleCharacters) {
    const State& state = parts_->state;
    if (text.fontSize() <= 0 || state.tint.a <= 0 || state.transform.isFlat()) return;
    std::span<const TextLayout::Glyph> glyphs = text.glyphs();
    // The count is limited first, because first() must not be asked for more glyphs than there
    // are.
    if (visibleCharacters >= 0) glyphs = glyphs.first(std::min(visibleCharacters, text.characterCount()));

    // All shadows and outlines go first, so that none covers a neighbouring letter.
    const TextStyle& style = text.style();
    // Letters are grown by the outline's width for the shadow too, so that it matches the outlined
    // letter. Emoji get neither.
    const auto drawBacking = [&](Vec2 offset, Color color) {
        for (const TextLayout::Glyph& glyph : glyphs) {
            if (fonts().isEmoji(glyph.character)) continue;
            parts_->addGlyph(glyph.character, position + glyph.pen + offset, text.fontSize(), style.outline.width,
                             color);
        }
    };
    if (style.shadow.color.a > 0) drawBacking(style.shadow.offset, style.shadow.color);
    if (style.outline.width > 0) drawBacking({0, 0}, style.outline.color);
    for (const TextLayout::Glyph& glyph : glyphs) {
        // White leaves an emoji its own colours; the canvas tint still applies.
        const Color color = fonts().isEmoji(glyph.character) ? kWhite : glyph.color.value_or(style.color);
        parts_->addGlyph(glyph.character, position + glyph.pen, text.fontSize(), 0, color);
    }
}

void Canvas::drawTexture(const gpu::Texture& texture, const Rect& rect) {
    if (!isVisible(rect)) return;
    // The rows are stored bottom first, so the top of `rect` reads at v = 1.
    parts_->addQuad(texture, parts_->state.transform, Extent::of(rect), {{0, 1}, {1, 0}}, kWhite);
    parts_->batch.flush();  // The texture is not ours, and may be drawn into again at any time.
}

void Canvas::drawRendered(const Rect& rect, const std::function<const gpu::Texture&(int, int)>& render) {
    if (!isVisible(rect)) return;
    // A `rect` of 100 by 50 units at density 2 asks for 200 by 100 pixels. At least 1 is asked
    // for, since a texture cannot be empty.
    const Vec2 pixels = glm::max(glm::round(glm::abs(rect.size()) * parts_->paintingDensity()), 1.0f);
    const gpu::TargetScope scope;
    // Polygons may still be waiting in the batch meanwhile, as flush() sets up its own state. None
    // of them uses this texture from an earlier call, because drawTexture() flushes at once.
    const gpu::Texture& texture = render(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    // The batch draws into whichever target is bound, so the canvas's own has to be back before
    // drawTexture() flushes.
    scope.restore();
    drawTexture(texture, rect);
}

int Canvas::drawCalls() const {
    return parts_ ? parts_->batch.drawCalls() : 0;
}

Canvas& canvas() {
    // Never destroyed: its textures must not be deleted after the GL context has gone.
    static Canvas* const instance = new Canvas;
    return *instance;
}

}  // namespace platform
