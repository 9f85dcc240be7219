/*
 * Lays out short texts and checks line breaks, shrinking, alignment and colour tags. The wrapping
 * cases take their widths from sample texts instead of numbers, so they need no knowledge of the
 * font's measures.
 */
#include <gtest/gtest.h>

#include "platform/render/canvas/Text.h"

namespace platform {
namespace {

std::vector<std::u32string> linesOf(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    float baseline = -1;
    for (const TextLayout::Glyph& glyph : layout.glyphs()) {
        // A new baseline starts a new line; the -1 before the first glyph makes that one start a
        // line too, and a layout without glyphs gives no lines.
        if (glyph.pen.y != baseline) lines.emplace_back();
        baseline = glyph.pen.y;
        lines.back() += glyph.character;
    }
    return lines;
}

TEST(TextLayout, WrapsBetweenWordsAndIdeographs) {
    // The unwrapped width of asWideAs becomes the width of the box. With room for 奶茶店, the text
    // 奶茶店。好 breaks after 茶: the full stop may not start the second line, so it takes 店 along.
    const struct {
        const char* text;
        const char* asWideAs;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"ripe red apple", "ripe red", {U"ripe red ", U"apple"}},
        {"ooooo", "oo", {U"oo", U"oo", U"o"}},
        {"a\nb", "a b c", {U"a\n", U"b"}},
        {"奶茶店开张", "奶茶店", {U"奶茶店", U"开张"}},
        // Closing punctuation never starts a line, opening punctuation never ends one.
        {"奶茶店。好", "奶茶店", {U"奶茶", U"店。好"}},
        {"奶茶店，好喝吧", "奶茶店", {U"奶茶", U"店，好", U"喝吧"}},
        {"奶茶！？好喝", "奶茶", {U"奶", U"茶！？", U"好喝"}},
        {"奶茶（好喝）", "奶茶（", {U"奶茶", U"（好", U"喝）"}},
        {"奶茶「好」喝吧", "奶茶「", {U"奶茶", U"「好」", U"喝吧"}},
        // No paragraph ends in a lone character, with or without its full stop.
        {"一天比一天奖励多", "一天比一天奖励", {U"一天比一天奖", U"励多"}},
        {"一天比一天奖励多。", "一天比一天奖励", {U"一天比一天奖", U"励多。"}},
        {"奶茶店好\n一天比一天奖励多", "一天比一天奖励", {U"奶茶店好\n", U"一天比一天奖", U"励多"}},
        // English still breaks at spaces only, and may end in one short word.
        {"ripe red a", "ripe red", {U"ripe red ", U"a"}},
    };
    for (const auto& [text, asWideAs, lines] : cases) {
        // The height of 0 must set no limit, or the check for overflow below would fail.
        const TextLayout layout(text, {.wrap = true}, {TextLayout(asWideAs, {}).size().x, 0});
        EXPECT_EQ(linesOf(layout), lines) << text;
        EXPECT_FALSE(layout.overflows()) << text;
    }
}

TEST(TextLayout, ShrinksNoMoreThanItMust) {
    const Vec2 box{200, 60};
    EXPECT_TRUE(TextLayout("Watermelon boss", {.size = 50}, box).overflows());
    const TextLayout shrunk("Watermelon boss", {.size = 50, .shrink = true}, box);
    EXPECT_FALSE(shrunk.overflows());
    // One size larger must overflow again, which shows that shrinking did not go further than
    // needed.
    EXPECT_TRUE(TextLayout("Watermelon boss", {.size = shrunk.fontSize() + 1}, box).overflows());
}

TEST(TextLayout, AlignsInItsBox) {
    const TextLayout layout("Buy", {.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Bottom}, {300, 200});
    EXPECT_NEAR(layout.caret().x, 300, 0.01f);
    EXPECT_NEAR(layout.caret().max().y, 200, 0.01f);
}

TEST(TextLayout, ColourTagsNestAndOtherBracketsStay) {
    const TextLayout layout("a[color=#ff0000]b[color=#00f]c[/color]d[/color][x][color=?]❤️", {});
    // Tags it cannot read stay as text, and the variation selector after the heart yields no
    // glyph.
    ASSERT_EQ(linesOf(layout), std::vector<std::u32string>{U"abcd[x][color=?]❤"});
    const Color red{1, 0, 0, 1};
    EXPECT_EQ(layout.glyphs()[1].color, red);
    EXPECT_EQ(layout.glyphs()[2].color, (Color{0, 0, 1, 1}));
    // Closing the inner tag returns to red, not to no colour; glyph 4 lies outside the tags and
    // has none.
    EXPECT_EQ(layout.glyphs()[3].color, red);
    EXPECT_FALSE(layout.glyphs()[4].color);
    EXPECT_EQ(TextLayout("[/color]", {.markup = false}).characterCount(), 8);
}

}  // namespace
}  // namespace platform
