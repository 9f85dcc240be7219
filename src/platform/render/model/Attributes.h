// Readers for the list-like attributes of models and effects. Each fails with the element's file and line.
#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/pipeline/Sprites.h"

namespace platform {

struct Element;

// Chance for looks only. It is apart from the game's generator, so that effects never change a run.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed * 2654435761u + 1) {}

    // From 0 up to, but not including, 1.
    float share() { return static_cast<float>(engine_() % kSteps) / kSteps; }
    float within(Vec2 range) { return glm::mix(range.x, range.y, share()); }
    float either(float reach) { return within({-reach, reach}); }

    template <typename Item>
    const Item& pick(const std::vector<Item>& items) {
        return items[engine_() % items.size()];
    }

private:
    static constexpr unsigned kSteps = 1 << 16;
    std::minstd_rand engine_;
};

// At least `fewest` points, of two (z is 0) or three numbers each.
std::vector<Vec3> readPoints(const Element& element, int numbersEach, std::size_t fewest);
// A whole number from 0 to `most`.
int readCount(const Element& element, std::string_view name, int fallback, int most);
// Separated by spaces or bars; none when the attribute is absent.
std::vector<Vec4> readColors(const Element& element, std::string_view name);
Sprite readSprite(const Element& element, Sprite fallback);

}  // namespace platform
