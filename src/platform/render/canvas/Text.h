#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/canvas/Shape.h"

namespace platform {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Lengths are in UI units. There is one typeface; Chinese and colour emoji fall back to their own.
struct TextStyle {
    float size = 40;
    Color color{0, 0, 0, 1};
    Outline outline;  ///< Grows outward from the letters.
    Shadow shadow;    ///< Of the letters with their outline; never blurred.
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    float lineSpacing = 0;  ///< Added between lines.
    bool wrap = false;      ///< Breaks lines at the box's width: between words, or anywhere in Chinese.
    bool shrink = false;    ///< Lowers the size until the text fits the box.
    bool markup = true;     ///< Obeys "[color=#rrggbb]...[/color]"; any other bracket is ordinary text.
};

/// UTF-8 text broken into lines and placed in a box. Needs no GL. Keep it until the text, style or box changes.
class TextLayout {
public:
    struct Glyph {
        char32_t character = 0;
        Vec2 pen{0, 0};  ///< The start of its baseline, from the box's top left corner.
        float advance = 0;
        std::optional<Color> color;  ///< Set by a colour tag.
    };

    TextLayout() = default;
    /// A side of `box` that is 0 is unlimited, and as long as the text needs.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {0, 0});

    /// The room that the lines take, without outline and shadow.
    Vec2 size() const { return size_; }
    /// The style's size, or less after shrinking.
    float fontSize() const { return fontSize_; }
    /// Whether the text is larger than its box.
    bool overflows() const { return overflows_; }
    /// Characters without the tags: what a typing effect counts up to.
    int characterCount() const { return static_cast<int>(glyphs_.size()); }
    /// Where a caret after the last character stands.
    Rect caret() const;

    const TextStyle& style() const { return style_; }
    const std::vector<Glyph>& glyphs() const { return glyphs_; }

private:
    TextStyle style_;
    std::vector<Glyph> glyphs_;
    Vec2 size_{0, 0};
    Vec2 endPen_{0, 0};
    float fontSize_ = 0;
    bool overflows_ = false;
};

}  // namespace platform
