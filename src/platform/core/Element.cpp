/*
 * Turns the attribute strings of a content element into typed values. The getters for numbers,
 * vectors and colours go through read, which picks the fallback or hands the text to a parser;
 * flag goes through choice. A parser answers nothing for malformed text, and reject then turns
 * that into an error with file, line and tag. Lookups scan in order and take the first match.
 */
#include "platform/core/Element.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Failure.h"
#include "platform/core/Text.h"

namespace platform {
namespace {

// One bad word spoils the whole list, while text without words gives an empty list rather than
// nothing.
std::optional<std::vector<float>> parseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : wordsOf(text)) {
        const std::optional<float> number = parseFloat(word);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

template <class Vector>
std::optional<Vector> parseVector(std::string_view text) {
    const auto numbers = parseNumbers(text);
    if (!numbers || (numbers->size() != 1 && std::ssize(*numbers) != Vector::length())) return std::nullopt;
    Vector vector;
    // The modulo repeats a single number: "2" read as a Vec3 becomes 2, 2, 2. An empty list was
    // refused above, so the divisor is never 0.
    for (int i = 0; i < Vector::length(); ++i) vector[i] = (*numbers)[i % numbers->size()];
    return vector;
}

template <class T, class Parse>
T read(const Element& element, std::string_view name, const std::optional<T>& fallback, std::string_view kind,
       Parse parse) {
    // The fallback covers only a missing attribute: a malformed value is rejected even when there
    // is a fallback. Without one, text() rejects the missing attribute.
    if (fallback && !element.has(name)) return *fallback;
    const std::string& text = element.text(name);
    if (const std::optional<T> value = parse(text)) return *value;
    element.reject(fmt::format("{}=\"{}\" is not {}", name, text, kind));
}

}  // namespace

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    // "#f80" grows to "ff8800" here and then to "ff8800ff", which is opaque.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    unsigned rgba = 0;
    const char* end = digits.data() + digits.size();
    // Eight hex digits just fill 32 bits, so the value cannot overflow. Comparing the end pointer
    // refuses text such as "#12345g", where parsing stops early.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::rgb(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

// The pointer leads into attributes, so it is good only until set adds an attribute or the element
// goes away.
const std::string* Element::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found != attributes.end() ? &found->value : nullptr;
}

void Element::set(std::string_view name, std::string value) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found != attributes.end()) {
        found->value = std::move(value);
    } else {
        attributes.push_back({std::string(name), std::move(value)});
    }
}

const std::string& Element::text(std::string_view name) const {
    if (const std::string* value = find(name)) return *value;
    reject(fmt::format("needs the attribute \"{}\"", name));
}

// Returns a copy, since the fallback may view a temporary that a reference would outlive.
std::string Element::text(std::string_view name, std::string_view fallback) const {
    const std::string* value = find(name);
    return value ? *value : std::string(fallback);
}

int Element::integer(std::string_view name, std::optional<int> fallback) const {
    return read(*this, name, fallback, "a whole number", parseInt);
}

float Element::number(std::string_view name, std::optional<float> fallback) const {
    return read(*this, name, fallback, "a number", parseFloat);
}

bool Element::flag(std::string_view name, bool fallback) const {
    // Any other spelling, such as "1" or "True", is rejected by choice.
    return choice(name, {"false", "true"}, fallback) == 1;
}

std::vector<float> Element::numbers(std::string_view name) const {
    return read(*this, name, std::optional(std::vector<float>()), "a list of numbers", parseNumbers);
}

Vec2 Element::vec2(std::string_view name, const std::optional<Vec2>& fallback) const {
    return read(*this, name, fallback, "one or two numbers", parseVector<Vec2>);
}

Vec3 Element::vec3(std::string_view name, const std::optional<Vec3>& fallback) const {
    return read(*this, name, fallback, "one or three numbers", parseVector<Vec3>);
}

Color Element::color(std::string_view name, std::optional<Color> fallback) const {
    return read(*this, name, fallback, "a colour", parseColor);
}

int Element::choice(std::string_view name, std::initializer_list<std::string_view> options, int fallback) const {
    const std::string* value = find(name);
    // The fallback is returned unchecked, so a caller can pass -1 to tell a missing attribute from
    // the first option.
    if (!value) return fallback;
    const auto* found = std::ranges::find(options, *value);
    if (found != options.end()) return static_cast<int>(found - options.begin());

    std::string problem = fmt::format("{}=\"{}\" is not one of:", name, *value);
    for (const std::string_view option : options) problem += fmt::format(" {}", option);
    reject(problem);
}

const Element* Element::child(std::string_view childTag) const {
    const auto found = std::ranges::find(children, childTag, &Element::tag);
    return found != children.end() ? &*found : nullptr;
}

void Element::reject(std::string_view problem) const {
    fail("{}:{}: <{}> {}", file, line, tag, problem);
}

}  // namespace platform
