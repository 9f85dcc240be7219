/*
 * Lays text out in three stages: tags are read into coloured glyphs, glyphs are broken into lines,
 * and lines are placed in the box. The constructor repeats the breaking at smaller sizes while
 * shrinking is on and the text does not fit. Lines are index ranges into the one glyph list, so
 * placing them just fills in each glyph's pen.
 */
#include "platform/render/canvas/Text.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/render/canvas/Fonts.h"
#include "platform/render/canvas/PaintColor.h"

namespace platform {
namespace {

using Glyph = TextLayout::Glyph;

constexpr std::string_view kColorTag = "[color=";
constexpr std::string_view kColorEndTag = "[/color]";
constexpr float kSmallestShrunkSize = 8;
constexpr float kTolerance = 0.01f;  // So that a box made from a layout's own size holds it.
constexpr float kCaretWidth = 4;

// A half-open range of glyph indices. Each line begins where the one before ends, so spaces and
// newlines belong to a line too.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  ///< Without the spaces at which it was broken.
};

/// Obeys the tag that `text` starts with and answers its length, or 0 when there is none.
std::size_t readTag(std::string_view text, std::vector<Color>& colors) {
    if (text.starts_with(kColorEndTag)) {
        // An end tag without an open colour is still swallowed.
        if (!colors.empty()) colors.pop_back();
        return kColorEndTag.size();
    }
    const std::size_t close = text.find(']');
    // A tag that is unclosed or names no colour gives 0, and its bracket is then shown as text.
    if (!text.starts_with(kColorTag) || close == std::string_view::npos) return 0;
    const std::optional<Color> color = findPaintColor(text.substr(kColorTag.size(), close - kColorTag.size()));
    if (!color) return 0;
    colors.push_back(*color);
    return close + 1;
}

std::vector<Glyph> readGlyphs(std::string_view text, bool markup) {
    std::vector<Glyph> glyphs;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (const std::size_t length = markup ? readTag(text, colors) : 0) {
            text.remove_prefix(length);
            continue;
        }
        // The search starts at 1 because a bracket at 0 was just found to be no tag. It also makes
        // each run at least one byte long, so the loop advances.
        const std::string_view run = text.substr(0, text.find('[', 1));
        for (const char32_t character : drawnCharacters(run)) {
            Glyph& glyph = glyphs.emplace_back();
            glyph.character = character == U'\t' ? U' ' : character;
            if (!colors.empty()) glyph.color = colors.back();
        }
        text.remove_prefix(run.size());
    }
    return glyphs;
}

// The range above this also holds Hangul and emoji such as U+1F600, so lines may break beside
// those as well.
bool isIdeographic(char32_t character) {
    constexpr char32_t kFirstIdeograph = 0x2E80;
    return character >= kFirstIdeograph;
}

// The space is listed so that a break falls after a run of spaces, not before or within it.
constexpr std::u32string_view kNeverFirst = U" ,.!?:;)%，。、！？：；）》」』”…";
constexpr std::u32string_view kNeverLast = U"(（《「『“";

// The two lists win over the rule for ideographs: no break comes before "。" even though its
// neighbour is one.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == U' ' || isIdeographic(before) || isIdeographic(after);
}

/// The inked width of glyphs [begin, end): what follows the last visible one does not count.
float inkedWidth(std::span<const Glyph> glyphs, std::size_t begin, std::size_t end) {
    float pen = 0;
    float inked = 0;
    for (std::size_t i = begin; i < end; ++i) {
        pen += glyphs[i].advance;
        if (glyphs[i].character != U' ' && glyphs[i].character != U'\n') inked = pen;
    }
    return inked;
}

bool endsParagraph(std::span<const Glyph> glyphs, const Line& line) {
    // The first test also covers empty text, where reading the glyph before `end` would go out of
    // range.
    return line.end == glyphs.size() || glyphs[line.end - 1].character == U'\n';
}

/// A paragraph of Chinese that ends in one character and its punctuation reads as cut off.
bool isLoneCharacter(std::span<const Glyph> glyphs, const Line& line) {
    int characters = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const char32_t character = glyphs[i].character;
        // Punctuation, spaces and the newline are skipped, so "好。" counts as one character.
        if (character == U'\n' || kNeverFirst.find(character) != kNeverFirst.npos) continue;
        if (!isIdeographic(character) || ++characters > 1) return false;
    }
    return characters == 1;
}

/// Gives a lone last character of a paragraph company, by breaking the line before it one place earlier.
void keepLastCharacterCompany(std::span<const Glyph> glyphs, std::vector<Line>& lines, float limit) {
    for (std::size_t k = 1; k < lines.size(); ++k) {
        Line& before = lines[k - 1];
        Line& last = lines[k];
        // If the line before ends a paragraph itself, the character is a paragraph of its own and
        // stays alone.
        if (!endsParagraph(glyphs, last) || endsParagraph(glyphs, before) || !isLoneCharacter(glyphs, last)) continue;
        // Five characters and one become four and two. Stopping above `begin` keeps the earlier
        // line from becoming empty.
        for (std::size_t at = before.end - 1; at > before.begin; --at) {
            if (!mayBreakBetween(glyphs[at - 1].character, glyphs[at].character)) continue;
            const float width = inkedWidth(glyphs, at, last.end);
            // Going further back would only make the last line longer, so the search ends here.
            if (limit > 0 && width > limit + kTolerance) break;
            before = {before.begin, at, inkedWidth(glyphs, before.begin, at)};
            last = {at, last.end, width};
            break;
        }
    }
}

/// The longest line from `begin` that fits `limit` (0 for none); a word that is longer than that is cut.
Line takeLine(std::span<const Glyph> glyphs, std::size_t begin, float limit) {
    // An empty range means that no break has been found yet.
    Line atLastBreak{begin, begin, 0};
    float pen = 0;
    float inked = 0;
    for (std::size_t i = begin; i < glyphs.size(); ++i) {
        const char32_t character = glyphs[i].character;
        if (character == U'\n') return {begin, i + 1, inked};
        // `inked` has not yet counted this glyph, so the stored width leaves out the spaces before
        // the break.
        if (i > begin && mayBreakBetween(glyphs[i - 1].character, character)) atLastBreak = {begin, i, inked};
        pen += glyphs[i].advance;
        // Spaces never push a line over the limit; they hang past the edge.
        if (character == U' ') continue;
        // The first glyph is accepted however wide it is, so each line takes at least one and
        // breakLines comes to an end.
        if (limit > 0 && pen > limit + kTolerance && i > begin) {
            if (atLastBreak.end > begin) return atLastBreak;
            // Closing punctuation hangs past the edge rather than start the next line, and is not measured.
            if (kNeverFirst.find(character) == kNeverFirst.npos) return Line{begin, i, inked};
            continue;
        }
        inked = pen;
    }
    // At the end of the text trailing spaces count, but not past the limit: with a limit of 100
    // and ink up to 80, a pen at 90 gives 90 and a pen at 110 gives 100.
    return {begin, glyphs.size(), limit > 0 ? std::min(pen, std::max(inked, limit)) : pen};
}

std::vector<Line> breakLines(std::vector<Glyph>& glyphs, float fontSize, float limit) {
    // Advances depend on the font size, so they are set again for each size tried.
    for (Glyph& glyph : glyphs) {
        glyph.advance = glyph.character == U'\n' ? 0 : fonts().advance(glyph.character) * fontSize;
    }
    // Even empty text gets one line, which sizeOf needs to find a maximum.
    std::vector<Line> lines{takeLine(glyphs, 0, limit)};
    while (lines.back().end < glyphs.size()) lines.push_back(takeLine(glyphs, lines.back().end, limit));
    if (limit > 0) keepLastCharacterCompany(glyphs, lines, limit);
    // A final newline opens an empty line, so "a\n" is two lines high and the caret stands on the
    // second.
    if (!glyphs.empty() && glyphs.back().character == U'\n') lines.push_back({glyphs.size(), glyphs.size(), 0});
    return lines;
}

Vec2 sizeOf(const std::vector<Line>& lines, float fontSize, float lineSpacing) {
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    // Spacing goes between lines, so one less than their number is counted.
    return {width, lines.size() * (fontSize * Fonts::kLineHeight + lineSpacing) - lineSpacing};
}

bool exceeds(Vec2 size, Vec2 box) {
    return (box.x > 0 && size.x > box.x + kTolerance) || (box.y > 0 && size.y > box.y + kTolerance);
}

/// Both alignments list their values as start, middle, end.
template <class Alignment>
float offsetFor(Alignment alignment, float spareRoom) {
    // Start, middle and end give none, half and all of the spare room. It is negative when the
    // text overflows, so centred text then sticks out on both sides.
    return spareRoom * static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : style_(style), glyphs_(readGlyphs(text, style.markup)), fontSize_(style.size) {
    std::vector<Line> lines;
    // Goes down through whole sizes, 40.5 to 40 to 39, and stops at the first that fits or at
    // kSmallestShrunkSize or below.
    for (;; fontSize_ = std::ceil(fontSize_) - 1) {
        lines = breakLines(glyphs_, fontSize_, style.wrap ? box.x : 0);
        size_ = sizeOf(lines, fontSize_, style.lineSpacing);
        overflows_ = exceeds(size_, box);
        if (!overflows_ || !style.shrink || fontSize_ <= kSmallestShrunkSize) break;
    }

    const Vec2 room{box.x > 0 ? box.x : size_.x, box.y > 0 ? box.y : size_.y};
    float baseline = offsetFor(style.verticalAlign, room.y - size_.y) + Fonts::kBaseline * fontSize_;
    for (const Line& line : lines) {
        // Set anew for each line, so after the loop it marks the end of the last line, where
        // caret() needs it.
        endPen_ = {offsetFor(style.align, room.x - line.width), baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            glyphs_[i].pen = endPen_;
            endPen_.x += glyphs_[i].advance;
        }
        baseline += fontSize_ * Fonts::kLineHeight + style.lineSpacing;
    }
}

Rect TextLayout::caret() const {
    // Steps back up from the baseline to the top of the line.
    return {endPen_.x, endPen_.y - Fonts::kBaseline * fontSize_, kCaretWidth, Fonts::kLineHeight * fontSize_};
}

}  // namespace platform
