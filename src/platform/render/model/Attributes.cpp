/*
 * Reads lists, counts and names from an element's attributes and checks them on the way. Bad input
 * goes to Element::reject, which must not return: the code after it relies on the checked value.
 */
#include "platform/render/model/Attributes.h"

#include "platform/core/Element.h"
#include "platform/core/Failure.h"
#include "platform/core/Text.h"

namespace platform {

// `numbersEach` is 2 or 3. Points of two numbers get a z of 0, so "1 2 3 4" becomes (1, 2, 0) and
// (3, 4, 0).
std::vector<Vec3> readPoints(const Element& element, int numbersEach, std::size_t fewest) {
    const std::vector<float> numbers = element.numbers("points");
    if (numbers.size() % numbersEach != 0 || numbers.size() < fewest * numbersEach) {
        element.reject(fmt::format("needs at least {} points of {} numbers", fewest, numbersEach));
    }
    std::vector<Vec3> points;
    for (std::size_t i = 0; i < numbers.size(); i += numbersEach) {
        points.emplace_back(numbers[i], numbers[i + 1], numbersEach == 3 ? numbers[i + 2] : 0);
    }
    return points;
}

int readCount(const Element& element, std::string_view name, int fallback, int most) {
    const int count = element.integer(name, fallback);
    if (count < 0 || count > most) element.reject(fmt::format("{} must lie between 0 and {}", name, most));
    return count;
}

std::vector<Vec4> readColors(const Element& element, std::string_view name) {
    // Bars count as spaces, and a missing attribute gives an empty list.
    const std::string list = replaceAll(element.text(name, ""), "|", " ");
    std::vector<Vec4> colors;
    for (const std::string_view word : wordsOf(list)) {
        const std::optional<Color> color = parseColor(word);
        if (!color) element.reject(fmt::format("{}: \"{}\" is not a colour", name, word));
        colors.push_back(color->toVec4());
    }
    return colors;
}

Sprite readSprite(const Element& element, Sprite fallback) {
    // The fallback stands in for a missing attribute; an unknown name is rejected instead.
    if (!element.has("sprite")) return fallback;
    if (const std::optional<Sprite> sprite = spriteNamed(element.text("sprite"))) return *sprite;
    element.reject(fmt::format("there is no sprite \"{}\"", element.text("sprite")));
}

}  // namespace platform
