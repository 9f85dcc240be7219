/*
 * Turns attribute text into lengths, margins, colours and strings, and hands bad input to `reject`
 * on the element it came from. `readLength` picks the attribute that serves one axis and leaves
 * the syntax to `parseLength`, much as `readColor` leaves it to `colorIn`.
 */
#include "platform/ui/Attributes.h"

#include "platform/core/Failure.h"
#include "platform/core/Text.h"
#include "platform/render/canvas/Picture.h"
#include "platform/ui/Translation.h"

namespace platform::ui {
namespace {

// What stands before "%" is the share and what follows it the units, so "100%-40" gives {1, -40},
// "50%+8" gives {0.5, 8} and "40" gives {0, 40}.
Length parseLength(const Element& element, std::string_view text) {
    const size_t sign = text.find('%');
    const bool hasShare = sign != std::string_view::npos;
    std::string_view rest = hasShare ? text.substr(sign + 1) : text;
    if (rest.starts_with('+')) rest.remove_prefix(1);

    const std::optional<float> percent = hasShare ? parseFloat(text.substr(0, sign)) : 0.0f;
    const std::optional<float> units = hasShare && rest.empty() ? 0.0f : parseFloat(rest);
    if (!percent || !units) element.reject(fmt::format("\"{}\" is not a length", text));
    return {*percent / 100, *units};
}

}  // namespace

std::optional<Length> readLength(const Element& element, std::string_view pair, std::string_view single, int axis) {
    if (const std::string* text = element.find(single)) return parseLength(element, trimmed(*text));
    const std::string* text = element.find(pair);
    if (!text) return std::nullopt;

    const std::vector<std::string_view> words = wordsOf(*text);
    if (words.empty() || words.size() > 2) element.reject(fmt::format("{} needs one or two lengths", pair));
    // A single word serves both axes, since `axis % 1` is 0 for either.
    return parseLength(element, words[axis % words.size()]);
}

Margins readMargins(const Element& element, std::string_view name) {
    const std::vector<float> numbers = element.numbers(name);
    const size_t count = numbers.size();
    // An empty list has to be rejected before the modulo below, which would divide by zero. The
    // modulo repeats short lists: {8, 4} is read as 8, 4, 8, 4.
    if (count != 1 && count != 2 && count != 4) element.reject(fmt::format("{} needs 1, 2 or 4 numbers", name));
    return {{numbers[0], numbers[1 % count]}, {numbers[2 % count], numbers[3 % count]}};
}

Color colorIn(const Element& element, std::string_view text) {
    try {
        return parsePaintColor(text);
    } catch (const std::invalid_argument&) {
        element.reject(fmt::format("\"{}\" is not a colour", text));
    }
}

Color readColor(const Element& element, std::string_view name, Color fallback) {
    const std::string* text = element.find(name);
    return text ? colorIn(element, *text) : fallback;
}

std::string readText(const Element& element, std::string_view name) {
    const std::string& text = element.text(name);
    if (!text.starts_with('@')) return text;
    // A doubled "@" escapes the lookup: "@@home" yields the plain text "@home".
    if (text.starts_with("@@")) return text.substr(1);
    return lookUpText(text.substr(1), element);
}

Element blankLike(const Element& element) {
    return {.tag = element.tag, .file = element.file, .line = element.line};
}

}  // namespace platform::ui
