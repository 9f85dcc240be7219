/*
 * Resamples one bitmap over another and recolours bitmaps in place, working in floats from 0 to
 * 255 and rounding to bytes at the end. Results pass through pixelOf(), which keeps the
 * premultiplied form valid. drawBitmap() goes through the target's pixels and maps each back into
 * the source, so a stretched picture gets no holes.
 */
#include "platform/render/canvas/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

const Vec3 kLuminance{0.30f, 0.59f, 0.11f};

Vec4 channelsOf(Pixel pixel) {
    return Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
}

// No colour may exceed alpha in a premultiplied pixel, so (250, 100, 50, 200) becomes (200, 100,
// 50, 200).
Pixel pixelOf(Vec4 channels) {
    const float alpha = std::clamp(channels.a, 0.0f, 255.0f);
    const auto byte = [alpha](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, alpha)));
    };
    return {byte(channels.r), byte(channels.g), byte(channels.b), byte(alpha)};
}

// Blends the four cells around `point`. Cell centres lie at halves: (2.5, 3.5) has no weight to
// the right or below and returns cell (2, 3) unchanged. Cells outside count as transparent, which
// softens the edges.
Vec4 sample(const Bitmap& bitmap, Vec2 point) {
    const Vec2 corner = glm::floor(point - 0.5f);
    const Vec2 weight = point - 0.5f - corner;
    const auto read = [&](int right, int down) {
        const int x = static_cast<int>(corner.x) + right;
        const int y = static_cast<int>(corner.y) + down;
        return bitmap.contains(x, y) ? channelsOf(bitmap.at(x, y)) : Vec4(0);
    };
    return glm::mix(glm::mix(read(0, 0), read(1, 0), weight.x), glm::mix(read(0, 1), read(1, 1), weight.x), weight.y);
}

}  // namespace

// Half transparent white gives 127.5 in all four channels, stored as 128.
Pixel Pixel::of(Color color) {
    return pixelOf(Vec4(color.r, color.g, color.b, 1) * (color.a * 255));
}

void drawBitmap(Bitmap& target, const Bitmap& source, const Affine& transform) {
    if (transform.isFlat()) return;
    // Cutting to the target's bounds keeps the unchecked at() below within its cells.
    const Extent area = Extent::of(transform.boundsOf(source.bounds().rect())).snapped().cut(target.bounds());
    if (area.isEmpty()) return;

    // When shrinking, several samples a pixel keep thin lines from breaking up.
    constexpr float kMostSamplesAcross = 6;
    const Affine toSource = transform.inverse();
    // A magnification of 3 back to the source means 3 by 3 samples, spread evenly over the target
    // pixel and averaged.
    const int across = static_cast<int>(std::clamp(std::round(toSource.magnification()), 1.0f, kMostSamplesAcross));
    for (int y = static_cast<int>(area.low.y); y < area.high.y; ++y) {
        for (int x = static_cast<int>(area.low.x); x < area.high.x; ++x) {
            Vec4 sum(0);
            for (int i = 0; i < across * across; ++i) {
                const Vec2 within = (Vec2(i % across, i / across) + 0.5f) / static_cast<float>(across);
                sum += sample(source, toSource.apply(Vec2(x, y) + within));
            }
            target.at(x, y) = pixelOf(sum / static_cast<float>(across * across)).over(target.at(x, y));
        }
    }
}

void recolor(Bitmap& bitmap, float hueDegrees, float saturation, Color tint) {
    // A turn of hue is a rotation about the grey diagonal of the colour cube.
    const Vec3 diagonal = glm::normalize(Vec3(1));
    const float cosine = std::cos(glm::radians(hueDegrees));
    const float sine = std::sin(glm::radians(hueDegrees));
    for (Pixel& pixel : bitmap.cells) {
        if (pixel.a == 0) continue;
        Vec3 color(pixel.r, pixel.g, pixel.b);
        color =
            color * cosine + glm::cross(diagonal, color) * sine + diagonal * glm::dot(diagonal, color) * (1 - cosine);
        // Saturation 0 leaves only the grey of equal brightness, 1 changes nothing, and more
        // pushes the colour away from grey.
        color = glm::mix(Vec3(glm::dot(color, kLuminance)), color, saturation) * Vec3(tint.r, tint.g, tint.b);
        // The tint's alpha scales the colours as well, as premultiplied pixels require.
        pixel = pixelOf(Vec4(color, pixel.a) * tint.a);
    }
}

}  // namespace platform
