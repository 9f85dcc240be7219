/*
 * Draws on the canvas into an off-screen target 100 pixels square and reads single pixels back to
 * check clips, wedges, stretched pictures and a full atlas. The fixture clears the target to black
 * and begins the canvas; colorAt ends it before reading, so a test does its drawing before its
 * first check.
 */
#include <gtest/gtest.h>

#include "platform/assets/Xml.h"
#include "platform/render/Gpu.h"
#include "platform/render/canvas/Canvas.h"
#include "platform/render/canvas/Picture.h"
#include "platform/render/canvas/Text.h"
#include "support/Driver.h"

namespace platform {
namespace {

constexpr int kSide = 100;
constexpr Rect kWhole{0, 0, kSide, kSide};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

class CanvasDrawing : public testing::Test {
protected:
    CanvasDrawing() {
        driver.picture();  // Brings up the GL context.
        target.emplace(kSide, kSide);
        target->bind();
        gpu::clear(kBlack);
        canvas().begin({kSide, kSide}, 1);
    }

    /// From the top left, like the canvas.
    static Color colorAt(int x, int y) {
        canvas().end();
        // readPixels counts rows from the bottom, so y 0 reads row 99.
        const std::vector<std::uint8_t> rgba = gpu::readPixels({x, kSide - 1 - y, 1, 1});
        return Color::rgb(rgba[0] << 16 | rgba[1] << 8 | rgba[2]);
    }

    static Picture pictureOf(const std::string& xml) { return Picture::parse(parseXml(xml), "", nullptr); }

    support::Driver driver{{.scene = support::kEmptyScene}};
    std::optional<gpu::Target> target;
};

TEST_F(CanvasDrawing, ClipsNestAndCostNoDrawCalls) {
    canvas().save();
    canvas().clip({0, 0, 50, 50});
    canvas().translate({20, 20});
    // Moved by 20, this clip spans 20 to 120 and meets the first one in 20 to 50: (20, 49) is red,
    // while (19, 30) and (30, 50) stay black.
    canvas().clip(kWhole);
    canvas().fillRect({-50, -50, 200, 200}, kRed);
    canvas().restore();
    canvas().drawShape({.kind = Shape::Kind::Ellipse, .fill = kBlue}, {60, 60, 40, 40});
    canvas().drawText(TextLayout("a茶🍉", {.size = 12}), {0, 80});

    EXPECT_EQ(colorAt(20, 49), kRed);
    EXPECT_EQ(colorAt(19, 30), kBlack);
    EXPECT_EQ(colorAt(30, 50), kBlack);
    EXPECT_EQ(colorAt(80, 80), kBlue);
    EXPECT_EQ(colorAt(62, 62), kBlack);
    EXPECT_EQ(canvas().drawCalls(), 1);
}

TEST_F(CanvasDrawing, AWedgeMayBeWiderThanAHalfAndRunBackwards) {
    // Running backwards from 0 by 270 degrees leaves out just the upper right quarter.
    canvas().clipWedge({50, 50}, 0, -270);
    canvas().fillRect(kWhole, kRed);
    EXPECT_EQ(colorAt(30, 20), kRed);
    EXPECT_EQ(colorAt(30, 80), kRed);
    EXPECT_EQ(colorAt(70, 80), kRed);
    EXPECT_EQ(colorAt(70, 20), kBlack);
}

TEST_F(CanvasDrawing, AStretchedPictureKeepsItsBorder) {
    // The outline keeps its 4 pixels though the picture grows from 20 to 100; plain scaling would
    // make it 20 wide.
    canvas().drawPicture(pictureOf(R"(<picture size="20" slice="8"><rect fill="#f00" outline="4 #00f"/></picture>)"),
                         kWhole);
    EXPECT_EQ(colorAt(3, 50), kBlue);
    EXPECT_EQ(colorAt(4, 50), kRed);
    EXPECT_EQ(colorAt(50, 95), kRed);
    EXPECT_EQ(colorAt(50, 96), kBlue);
}

TEST_F(CanvasDrawing, WhatWasDrawnSurvivesAFullAtlas) {
    const Picture first = pictureOf(R"(<picture size="380"><rect fill="#f00"/></picture>)");
    canvas().drawPicture(first, {-370, 0, 380, 380});
    for (int i = 0; i < 30; ++i) {
        // Each pass parses a new picture to use up the atlas, while first, drawn before and after,
        // must look the same.
        canvas().drawPicture(pictureOf(R"(<picture size="380"><rect fill="#00f"/></picture>)"), {20, 0, 380, 380});
    }
    canvas().drawPicture(first, {90, 0, 380, 380});
    EXPECT_EQ(colorAt(5, 5), kRed);
    EXPECT_EQ(colorAt(50, 5), kBlue);
    EXPECT_EQ(colorAt(95, 5), kRed);
    EXPECT_GT(canvas().drawCalls(), 1) << "the atlas should have filled up";
}

}  // namespace
}  // namespace platform
