#include "platform/services/AdvertCard.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/Clocks.h"
#include "platform/host/Input.h"
#include "platform/host/Screen.h"
#include "platform/render/canvas/Canvas.h"
#include "platform/render/canvas/Text.h"
#include "platform/ui/Translation.h"

namespace platform {
namespace {

// The card is laid out on a page of this size, which is centred on the screen.
constexpr Vec2 kPage{1080, 1920};
constexpr Rect kCard{110, 560, 860, 800};
constexpr Rect kCloseButton{880, 510, 130, 130};
constexpr Rect kIcon{110, 610, 860, 200};
constexpr Rect kTitle{110, 810, 860, 110};
constexpr Rect kExplanation{170, 930, 740, 180};
constexpr Rect kBar{190, 1150, 700, 56};
constexpr Rect kCountdown{110, 1220, 860, 90};
constexpr float kLine = 8;
constexpr float kCardCorner = 56;
// Text sizes, in the page's units.
constexpr float kIconSize = 136;
constexpr float kTitleSize = 76;
constexpr float kExplanationSize = 44;
constexpr float kCountdownSize = 48;
constexpr float kCloseSize = 72;

constexpr Color kBackdrop = Color::rgb(0x1f2a44);
constexpr Color kCream = Color::rgb(0xfff6df);
constexpr Color kInk = Color::rgb(0x3b2a24);
constexpr Color kWhite = Color::rgb(0xffffff);
constexpr Color kTrack = Color::rgb(0xe2d3b0);
constexpr Color kBlue = Color::rgb(0x3fa9f5);
constexpr Color kRed = Color::rgb(0xf0524a);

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

void drawPlate(const Rect& rect, float radius, Color color) {
    canvas().drawShape({.radius = radius, .fill = color, .outline = {kLine, kInk}}, rect);
}

void drawLabel(const Rect& rect, std::string_view text, float size, Color color = kInk) {
    const TextStyle style{.size = size,
                          .color = color,
                          .align = TextAlign::Center,
                          .verticalAlign = TextVerticalAlign::Middle,
                          .wrap = true};
    canvas().drawText(TextLayout(text, style, rect.size()), rect.min());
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
    canvas().fillRect({0, 0, whole.x, whole.y}, kBackdrop);
    canvas().translate(pageOrigin());

    drawPlate(kCard, kCardCorner, kCream);
    drawLabel(kIcon, "📺", kIconSize);
    drawLabel(kTitle, ui::lookUpText("advert_card_title"), kTitleSize);
    drawLabel(kExplanation, ui::lookUpText("advert_card_note"), kExplanationSize);

    Rect progress = kBar;
    progress.width = lerp(kBar.height, kBar.width, elapsed_ / length_);
    drawPlate(kBar, kBar.height / 2, kTrack);
    drawPlate(progress, kBar.height / 2, kBlue);
    drawLabel(kCountdown,
              fmt::format(fmt::runtime(ui::lookUpText("advert_card_countdown")), std::ceil(length_ - elapsed_)),
              kCountdownSize);

    drawPlate(kCloseButton, kCloseButton.width / 2, kRed);
    drawLabel(kCloseButton, "X", kCloseSize, kWhite);
    canvas().end();
}

Vec2 AdvertCard::closeButtonCenter() {
    const Vec2 fromTopLeft = (pageOrigin() + kCloseButton.center()) * pixelsPerUnit();
    return {fromTopLeft.x, screen().size().y - fromTopLeft.y};
}

}  // namespace platform
