#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/canvas/Affine.h"
#include "platform/render/canvas/Extent.h"

namespace platform {

/// A colour with its alpha multiplied in.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel of(Color color);

    /// `amount` runs from 0 to 255.
    Pixel scaled(int amount) const {
        const auto scale = [amount](int channel) { return static_cast<std::uint8_t>((channel * amount + 127) / 255); };
        return {scale(r), scale(g), scale(b), scale(a)};
    }
    Pixel operator+(Pixel other) const {
        const auto add = [](int x, int y) { return static_cast<std::uint8_t>(x + y > 255 ? 255 : x + y); };
        return {add(r, other.r), add(g, other.g), add(b, other.b), add(a, other.a)};
    }
    Pixel over(Pixel below) const { return a == 255 ? *this : *this + below.scaled(255 - a); }
};

/// A rectangle of values, top row first, that knows where it lies: cells are addressed by their place in the
/// plane, so that a small grid can be combined with a larger one without converting coordinates.
template <class Cell>
struct Grid {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;

    Grid() = default;
    explicit Grid(const Extent& area, Cell value = {}) {
        if (area.isEmpty()) return;
        const Extent whole = area.snapped();
        left = static_cast<int>(whole.low.x);
        top = static_cast<int>(whole.low.y);
        width = static_cast<int>(whole.size().x);
        height = static_cast<int>(whole.size().y);
        cells.assign(static_cast<std::size_t>(width) * height, value);
    }

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    Extent bounds() const { return {Vec2(left, top), Vec2(right(), bottom())}; }
    bool contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }
    Cell& at(int x, int y) { return cells[static_cast<std::size_t>(y - top) * width + (x - left)]; }
    const Cell& at(int x, int y) const { return cells[static_cast<std::size_t>(y - top) * width + (x - left)]; }
};

using Bitmap = Grid<Pixel>;

/// Draws `source`, placed by `transform`, over `target`, smoothly at any scale and angle.
void drawBitmap(Bitmap& target, const Bitmap& source, const Affine& transform);

/// Turns the hues by `hueDegrees`, scales the saturation, then multiplies by `tint`.
void recolor(Bitmap& bitmap, float hueDegrees, float saturation, Color tint);

}  // namespace platform
