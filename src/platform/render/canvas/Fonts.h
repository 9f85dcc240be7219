#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/canvas/Bitmap.h"
#include "platform/render/canvas/Contours.h"

namespace platform {

/// The game's lettering: Quicksand Bold, falling back to WenQuanYi Micro Hei and Noto Color Emoji, all found on the
/// system by family name. Measures are in ems. Needs no GL.
class Fonts {
public:
    static constexpr float kLineHeight = 1.2f;
    /// From the top of a line; it puts capitals and digits in the line's middle.
    static constexpr float kBaseline = 0.95f;
    /// Letters are drawn this much heavier on each side than the typeface has them.
    static constexpr float kExtraWeight = 0.016f;

    /// Throws when one of the families is not installed.
    Fonts();
    ~Fonts();

    /// Whether text shows it as an emoji. A few symbols that the emoji font has are letters in text.
    bool isEmoji(char32_t character);
    bool hasEmoji(char32_t character) const;
    float advance(char32_t character);

    /// A character `pixelSize` high, with its pen at (`shift`, 0): an emoji in colour, anything else white and
    /// `grow` pixels fatter on each side.
    Bitmap render(char32_t character, float pixelSize, float grow, float shift);
    /// The outline of a letter `size` high, with its pen at the origin and y down.
    std::vector<Contour> contours(char32_t character, float size);
    /// At the font's own resolution; empty when the font lacks it.
    const Bitmap& emojiImage(char32_t character);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

Fonts& fonts();

/// The characters of a text without variation selectors and joiners, which take no room.
std::u32string drawnCharacters(std::string_view utf8);

}  // namespace platform
