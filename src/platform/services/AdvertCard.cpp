#include "platform/services/AdvertCard.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/Clocks.h"
#include "platform/host/Input.h"
#include "platform/host/Screen.h"
#include "platform/render/canvas/Canvas.h"
#include "platform/render/canvas/PaintColor.h"
#include "platform/render/canvas/Shape.h"
#include "platform/render/canvas/Text.h"
#include "platform/ui/Translation.h"

namespace platform {
namespace {

// The card is laid out on a page of this size, which is centred on the screen.
constexpr Vec2 kPage{1080, 1920};
constexpr Rect kCard{110, 560, 860, 800};
constexpr Rect kTag{150, 600, 150, 76};
constexpr Rect kCloseButton{880, 510, 130, 130};
constexpr Rect kGlow{430, 630, 220, 220};
constexpr Rect kIcon{110, 640, 860, 160};
constexpr Rect kTitle{110, 830, 860, 100};
constexpr Rect kExplanation{170, 940, 740, 170};
constexpr Rect kBar{190, 1150, 700, 56};
constexpr Rect kCountdown{110, 1220, 860, 90};
constexpr float kLine = 8;
constexpr float kCardCorner = 56;
constexpr Vec2 kCardDrop{0, 18};
constexpr Vec2 kCrossBar{70, 18};
// Text sizes, in the page's units.
constexpr float kIconSize = 136;
constexpr float kTagSize = 44;
constexpr float kTitleSize = 76;
constexpr float kExplanationSize = 44;
constexpr float kCountdownSize = 48;

// The game's palette, so that the card looks like one of its screens.
const Color kSkyTop = parsePaintColor("purple+20");
const Color kSkyBottom = parsePaintColor("purple-25");
const Color kCream = parsePaintColor("cream");
const Color kInk = parsePaintColor("ink");
const Color kWhite = parsePaintColor("white");
const Color kShade = parsePaintColor("black/30");
const Color kTrack = parsePaintColor("sand");
const Color kBlueTop = parsePaintColor("blue+25");
const Color kBlue = parsePaintColor("blue");
const Color kYellow = parsePaintColor("yellow");
const Color kGlowColour = parsePaintColor("yellow/35");
const Color kRedTop = parsePaintColor("red+20");
const Color kRed = parsePaintColor("red-10");

float pixelsPerUnit() {
    const Vec2 scale = screen().size() / kPage;
    return std::min(scale.x, scale.y);
}

/// In units from the screen's top left.
Vec2 pageOrigin() {
    return (screen().size() / pixelsPerUnit() - kPage) / 2.0f;
}

bool isOnCloseButton(Vec2 pixel) {
    return kCloseButton.contains(Vec2{pixel.x, screen().size().y - pixel.y} / pixelsPerUnit() - pageOrigin());
}

/// The button acts on the press, since the rest of that touch is swallowed.
bool wantsToClose() {
    const auto pressesButton = [](const Touch& touch) {
        return touch.phase == TouchPhase::Began && isOnCloseButton(touch.position);
    };
    return input().wasPressed(Key::Back) || std::ranges::any_of(input().touches(), pressesButton);
}

void drawPlate(const Rect& rect, float radius, Paint paint) {
    canvas().drawShape({.radius = radius, .fill = paint, .outline = {kLine, kInk}}, rect);
}

void drawLabel(const Rect& rect, std::string_view text, float size, Color color = kInk, Outline outline = {}) {
    const TextStyle style{.size = size,
                          .color = color,
                          .outline = outline,
                          .align = TextAlign::Center,
                          .verticalAlign = TextVerticalAlign::Middle,
                          .wrap = true};
    canvas().drawText(TextLayout(text, style, rect.size()), rect.min());
}

void drawCloseButton() {
    canvas().drawShape({.kind = Shape::Kind::Ellipse,
                        .fill = Paint(kRedTop, kRed),
                        .outline = {kLine, kInk},
                        .shadow = {{0, kLine}, kShade}},
                       kCloseButton);
    for (const float turn : {45.0f, -45.0f}) {
        canvas().save();
        canvas().translate(kCloseButton.center());
        canvas().rotate(turn);
        canvas().drawShape({.radius = kCrossBar.y / 2, .fill = kWhite, .outline = {kLine / 2, kInk}},
                           {-kCrossBar.x / 2, -kCrossBar.y / 2, kCrossBar.x, kCrossBar.y});
        canvas().restore();
    }
}

}  // namespace

AdvertCard::State AdvertCard::update() {
    elapsed_ += clocks().realDelta();
    if (elapsed_ >= length_) return State::Watched;
    return wantsToClose() ? State::Dismissed : State::Playing;
}

void AdvertCard::draw() const {
    canvas().begin(screen().size(), pixelsPerUnit());
    const Vec2 whole = screen().size() / pixelsPerUnit();
    canvas().drawShape({.fill = Paint(kSkyTop, kSkyBottom)}, {0, 0, whole.x, whole.y});
    canvas().translate(pageOrigin());

    canvas().drawShape({.radius = kCardCorner, .fill = kCream, .outline = {kLine, kInk}, .shadow = {kCardDrop, kShade}},
                       kCard);
    drawPlate(kTag, kTag.height / 2, kYellow);
    drawLabel(kTag, ui::lookUpText("advert_tag"), kTagSize);
    canvas().drawShape({.kind = Shape::Kind::Ellipse, .fill = kGlowColour}, kGlow);
    drawLabel(kIcon, "📺", kIconSize);
    drawLabel(kTitle, ui::lookUpText("advert_card_title"), kTitleSize, kWhite, {kLine, kInk});
    drawLabel(kExplanation, ui::lookUpText("advert_card_note"), kExplanationSize);

    Rect progress = kBar;
    progress.width = lerp(kBar.height, kBar.width, elapsed_ / length_);
    drawPlate(kBar, kBar.height / 2, kTrack);
    drawPlate(progress, kBar.height / 2, Paint(kBlueTop, kBlue));
    drawLabel(kCountdown,
              fmt::format(fmt::runtime(ui::lookUpText("advert_card_countdown")), std::ceil(length_ - elapsed_)),
              kCountdownSize);

    drawCloseButton();
    canvas().end();
}

Vec2 AdvertCard::closeButtonCenter() {
    const Vec2 fromTopLeft = (pageOrigin() + kCloseButton.center()) * pixelsPerUnit();
    return {fromTopLeft.x, screen().size().y - fromTopLeft.y};
}

}  // namespace platform
