/*
 * Computes the sprite shapes pixel by pixel and stacks them in one tall single-channel texture,
 * built on the first call of spriteSheet. Most shapes are distances, negative inside and positive
 * outside, which `inside` turns into a crisp edge and `falloff` into a soft one. A recipe's place
 * in the table is both its enum value and its place in the texture, so the table, the enum and
 * sheetV must stay in step.
 */
#include "platform/render/pipeline/Sprites.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/render/Gpu.h"

namespace platform {
namespace {

constexpr int kSize = 96;

// Coverage at a given distance outside a shape's edge.
float inside(float distance) {
    // Shapes span 2 units over 96 pixels, so the slope of 32 per unit fades an edge over 1/32
    // unit, or 1.5 pixels, with 0.5 on the edge itself.
    return std::clamp(0.5f - distance * kSize / 3, 0.0f, 1.0f);
}

float circle(Vec2 p, Vec2 center, float radius) {
    return glm::distance(p, center) - radius;
}

float falloff(float distance) {
    return 1 - glm::smoothstep(0.0f, 1.0f, distance);
}

// A triangle wave of period 1: it gives 1 at x = 0, 0 at 0.25 and -1 at 0.5.
float zigzag(float x) {
    return std::abs(glm::fract(x) - 0.5f) * 4 - 1;
}

// Folds the plane into half of one of five wedges, measured from straight up, so that a single
// straight edge draws the outline. An angle of 100 degrees becomes 28. The edge passes through the
// tip at radius 0.95 and meets the notch, at 36 degrees, near 0.5.
float star(Vec2 p) {
    const float wedge = glm::two_pi<float>() / 5;
    const float angle = std::abs(glm::mod(std::atan2(p.x, p.y) + wedge / 2, wedge) - wedge / 2);
    const Vec2 folded = glm::length(p) * Vec2{std::sin(angle), std::cos(angle)};
    return inside(glm::dot(folded - Vec2{0, 0.95f}, Vec2{0.88f, 0.47f}));
}

// A round middle with `count` lobes of uneven size around it.
float lobed(Vec2 p, int count, float middle, float reach, float lobe) {
    float distance = circle(p, {}, middle);
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<float>(i);
        const float angle = glm::two_pi<float>() * index / static_cast<float>(count);
        const float uneven = 0.85f + 0.15f * std::sin(index * 2.4f);
        const Vec2 center = Vec2{std::cos(angle), std::sin(angle)} * reach * uneven;
        // The minimum of two distances is the union of their shapes.
        distance = std::min(distance, circle(p, center, lobe * uneven));
    }
    return distance;
}

// Round at the top, pointed at the bottom.
float teardrop(Vec2 p) {
    // The tail is a wedge with its tip at y = -0.9. Above 0.12 it would go on widening, so 1, well
    // outside, leaves the circle alone there.
    const float tail = p.y < 0.12f ? std::abs(p.x) * 0.87f - (p.y + 0.9f) * 0.49f : 1;
    return std::min(circle(p, {0, 0.35f}, 0.6f), tail);
}

float heart(Vec2 p) {
    p.x = std::abs(p.x);
    const float point = p.y < 0.1f ? std::max(p.x - p.y - 0.78f, p.x - 0.8f) * 0.7f : 1;
    return inside(std::min(circle(p, {0.4f, 0.3f}, 0.48f), point));
}

float plus(Vec2 p) {
    const Vec2 away = glm::abs(p);
    return inside(std::max(std::min(away.x, away.y) - 0.28f, std::max(away.x, away.y) - 0.85f));
}

// Over the width of 2 the zigzags make two and five whole periods, so the ends meet when a ribbon
// repeats the sprite.
float bolt(Vec2 p) {
    const float away = std::abs(p.y - 0.35f * zigzag(p.x) - 0.15f * zigzag(p.x * 2.5f + 0.2f));
    return std::max(inside(away - 0.1f), 0.6f * falloff(away / 0.48f));
}

struct Recipe {
    std::string_view name;
    float (*coverage)(Vec2 p);  // p runs from -1 to 1
};

// In the order of Sprite.
constexpr Recipe kRecipes[] = {
    {"square", [](Vec2) { return 1.0f; }},
    {"soft", [](Vec2 p) { return falloff(glm::length(p)); }},
    {"disc", [](Vec2 p) { return inside(circle(p, {}, 0.95f)); }},
    {"ring", [](Vec2 p) { return inside(std::abs(circle(p, {}, 0.86f)) - 0.09f); }},
    {"star", star},
    {"spark", [](Vec2 p) { return inside(std::pow(std::abs(p.x), 0.55f) + std::pow(std::abs(p.y), 0.55f) - 0.97f); }},
    {"puff", [](Vec2 p) { return falloff(lobed(p, 6, 0.6f, 0.54f, 0.42f) / 0.14f + 1); }},
    {"splat", [](Vec2 p) { return inside(std::min(lobed(p, 7, 0.5f, 0.48f, 0.22f), lobed(p, 5, 0, 0.86f, 0.1f))); }},
    {"drop", [](Vec2 p) { return inside(teardrop(p)); }},
    {"flame",
     [](Vec2 p) {
         // Negating y puts the point on top. Dividing by 0.22 and adding 1 makes the flame full
         // from 0.22 inside the edge and zero on it.
         return falloff(teardrop({p.x + 0.1f * std::sin(p.y * 4), -p.y}) / 0.22f + 1);
     }},
    {"leaf",
     [](Vec2 p) {
         return inside(circle(glm::abs(p), {-0.75f, 0}, 1.2f));
     }},
    {"heart", heart},
    {"plus", plus},
    {"beam", [](Vec2 p) { return falloff(std::abs(p.y) * 1.3f - 0.3f); }},
    {"dash", [](Vec2 p) { return inside(std::max(std::abs(p.x) - 0.6f, std::abs(p.y) - 0.9f)); }},
    {"bolt", bolt},
    {"shadow", [](Vec2 p) { return falloff((glm::length(p) - 0.6f) / 0.4f); }},
};
constexpr int kCount = static_cast<int>(std::size(kRecipes));

std::vector<std::uint8_t> paintSheet() {
    std::vector<std::uint8_t> pixels;
    for (const Recipe& recipe : kRecipes) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Samples pixel centres: x = 0 gives 0.5 / 48 - 1, about -0.99.
                const Vec2 place = (Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f;
                // Coverage must lie within 0 to 1, since converting a float beyond the range of a
                // byte is undefined.
                pixels.push_back(static_cast<std::uint8_t>(recipe.coverage(place) * 255));
            }
        }
    }
    return pixels;
}

}  // namespace

std::optional<Sprite> spriteNamed(std::string_view name) {
    const auto found = std::ranges::find(kRecipes, name, &Recipe::name);
    if (found == std::end(kRecipes)) return std::nullopt;
    return static_cast<Sprite>(found - std::begin(kRecipes));
}

float sheetV(Sprite sprite, float v) {
    // The inset is one pixel row. For Disc, at index 2, a v of 0.5 gives 2.5 / kCount.
    constexpr float kInset = 1.0f / kSize;  // keeps the filter off the neighbours
    return (static_cast<float>(sprite) + glm::mix(kInset, 1 - kInset, v)) / kCount;
}

const gpu::Texture& spriteSheet() {
    // The pixel vector is a temporary that lives only until the constructor returns.
    static const gpu::Texture sheet(kSize, kSize * kCount, gpu::PixelFormat::Red, paintSheet().data(),
                                    gpu::Wrap::Repeat);
    return sheet;
}

}  // namespace platform
