#pragma once

#include <optional>

#include "platform/core/Element.h"

// Readers for the kinds of value that packages write. Each throws with file and line.
namespace platform::ui {

/// "40", "50%" or "100%-40".
struct Length {
    float share = 0;
    float units = 0;
};

/// One side of a pair: from "size" or else from "w", say. Empty when the element has neither.
std::optional<Length> readLength(const Element& element, std::string_view pair, std::string_view single, int axis);

struct Margins {
    Vec2 before;
    Vec2 after;
};

/// One number for all sides, two for x and y, or left, top, right, bottom.
Margins readMargins(const Element& element, std::string_view name);

/// A colour as pictures write it, in the attribute `name` or in a part of some attribute.
Color readColor(const Element& element, std::string_view name, Color fallback);
Color colorIn(const Element& element, std::string_view text);

/// An enumerator by its position among `options`.
template <class Enum>
Enum readChoice(const Element& element, std::string_view name, std::initializer_list<std::string_view> options,
                Enum fallback) {
    return static_cast<Enum>(element.choice(name, options, static_cast<int>(fallback)));
}

/// A text, or what the language table holds for "@key".
std::string readText(const Element& element, std::string_view name);

/// An element with the tag and origin of `element`, and nothing else.
Element blankLike(const Element& element);

}  // namespace platform::ui
