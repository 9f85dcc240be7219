/*
 * Turns colour text into a Color by peeling modifiers off its end until a hex code or palette name
 * is left. The recursion returns from the innermost base, so modifiers take effect from left to
 * right. A part that cannot be read makes the whole text fail.
 */
#include "platform/render/canvas/PaintColor.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr std::string_view kModifiers = "+-/";

// Names must not contain a character of kModifiers, because the text is cut there before the
// palette is searched.
constexpr std::pair<std::string_view, std::string_view> kPalette[] = {
    {"none", "#0000"},     {"white", "#fff"},     {"black", "#000"},    {"ink", "#47251a"},   {"cocoa", "#8a5636"},
    {"wood", "#c9853f"},   {"sand", "#f1d6a4"},   {"cream", "#fff4d9"}, {"paper", "#fffdf4"}, {"red", "#f4503f"},
    {"orange", "#ff9a1f"}, {"yellow", "#ffd633"}, {"green", "#62cb32"}, {"teal", "#25c4b0"},  {"blue", "#35a7f5"},
    {"sky", "#9fe0ff"},    {"purple", "#a763ee"}, {"pink", "#ff7fb0"},  {"grey", "#a9adb6"},  {"night", "#2b2145"},
};

// The whole text has to be digits: an empty one, a sign or anything left over gives nullopt.
std::optional<unsigned> readNumber(std::string_view text, int base) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<Color> readHex(std::string_view digits) {
    // Up to four digits are read singly, more in pairs, so lengths 3, 4, 6 and 8 pass. A single
    // digit is divided by 15, which makes "8" equal to "88": 8/15 = 136/255.
    const std::size_t each = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * each && digits.size() != 4 * each) return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < digits.size() / each; ++i) {
        const std::optional<unsigned> value = readNumber(digits.substr(i * each, each), 16);
        if (!value) return std::nullopt;
        channels[i] = static_cast<float>(*value) / (each == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color modified(Color color, char modifier, float share) {
    if (modifier == '/') return {color.r, color.g, color.b, color.a * share};
    // Shades lean towards plum rather than black, which keeps yellows and greens from turning muddy.
    const Vec3 original(color.r, color.g, color.b);
    // The exponents darken green most and red least: a share of 0.5 leaves about 0.55 of red, 0.45
    // of green and 0.52 of blue. A share of 1 gives plain black.
    const Vec3 shade = original * glm::pow(Vec3(1 - share), Vec3(0.85f, 1.15f, 0.95f));
    const Vec3 result = modifier == '+' ? glm::mix(original, Vec3(1), share) : shade;
    return {result.r, result.g, result.b, color.a};
}

}  // namespace

std::optional<Color> findPaintColor(std::string_view text) {
    // The last modifier is the outermost: "ink+20/50" becomes "ink+20" at half opacity, and
    // "ink+20" is then read the same way.
    if (const std::size_t last = text.find_last_of(kModifiers); last != std::string_view::npos) {
        const std::optional<Color> base = findPaintColor(text.substr(0, last));
        const std::optional<unsigned> percent = readNumber(text.substr(last + 1), 10);
        if (!base || !percent || *percent > 100) return std::nullopt;
        return modified(*base, text[last], static_cast<float>(*percent) / 100);
    }
    if (text.starts_with('#')) return readHex(text.substr(1));
    for (const auto& [name, hex] : kPalette) {
        if (name == text) return readHex(hex.substr(1));
    }
    return std::nullopt;
}

Color parsePaintColor(std::string_view text) {
    if (const std::optional<Color> color = findPaintColor(text)) return *color;
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a colour");
}

}  // namespace platform
