#include "platform/services/AdvertCard.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/Clocks.h"
#include "platform/host/Input.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Package.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Root.h"
#include "platform/ui/Text.h"
#include "platform/ui/Translation.h"

namespace platform {
namespace {

// The game's advert card, so that a video looks like the advert that plays when none is to be had.
constexpr const char* kPackage = "DMainAdPanel";
constexpr const char* kCard = "ui://DMainAdPanel/VideoCard";
constexpr const char* kCountdown = "adv_2";
constexpr const char* kClose = "close";
constexpr const char* kCountdownText = "close/title";
constexpr const char* kCloseLooks = "close/c1";
constexpr const char* kQuestion = "ask";
constexpr const char* kLeave = "ask/n4";
constexpr const char* kStay = "ask/n5";
// As in the game's advert: the close waits a few seconds, then may be pressed (it asks first); it looks done only
// at the end, when the card closes by itself.
constexpr float kCloseDelay = 3;
constexpr int kClosable = 1;

ui::Component& makeCard() {
    ui::loadPackage(kPackage);
    ui::Component& card = ui::create(kCard);
    card.setSize(ui::root().size());
    return card;
}

bool isPressed(const ui::Object& button) {
    const Rect bounds = button.rootBounds();
    return std::ranges::any_of(input().touches(), [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && bounds.contains(ui::root().pointFromScreen(touch.position));
    });
}

Vec2 centerOf(const char* path) {
    ui::Component& card = makeCard();
    card.child(kQuestion).setVisible(true);
    const Vec2 center = ui::root().pointToScreen(card.child(path).rootBounds().center());
    card.dispose();
    return center;
}

}  // namespace

AdvertCard::AdvertCard(float seconds) : length_(seconds), card_(makeCard()) {
    showCountdown();
}

AdvertCard::~AdvertCard() {
    if (card_) card_->dispose();
}

bool AdvertCard::isAsking() const {
    return card_->child(kQuestion).isShown();
}

/// The buttons act on the press, since the rest of that touch is swallowed.
AdvertCard::State AdvertCard::update() {
    fitScreen();
    const bool isBackPressed = input().wasPressed(Key::Back);
    ui::Object& question = card_->child(kQuestion);
    if (isAsking()) {
        if (isPressed(card_->child(kLeave))) return State::Dismissed;
        if (isBackPressed || isPressed(card_->child(kStay))) question.setVisible(false);
        return State::Playing;
    }
    elapsed_ += clocks().realDelta();
    if (elapsed_ >= length_) return State::Watched;
    const bool isClosable = elapsed_ >= kCloseDelay;
    if (isClosable && (isBackPressed || isPressed(card_->child(kClose)))) question.setVisible(true);
    showCountdown();
    return State::Playing;
}

void AdvertCard::draw() const {
    fitScreen();
    ui::root().drawOnTop(*card_);
}

void AdvertCard::fitScreen() const {
    if (card_->size() != ui::root().size()) card_->setSize(ui::root().size());
}

void AdvertCard::showCountdown() const {
    const auto secondsLeft = static_cast<int>(std::ceil(std::max(0.0f, length_ - elapsed_)));
    card_->child(kCountdownText).setText(fmt::format(fmt::runtime(ui::lookUpText(kCountdown)), secondsLeft));
    card_->child<ui::ProgressBar>("progress").setValue(100.0 * std::min(1.0f, elapsed_ / length_));
    card_->controller(kCloseLooks).setPage(elapsed_ >= kCloseDelay ? kClosable : 0);
}

Vec2 AdvertCard::closeButtonCenter() {
    return centerOf(kClose);
}

Vec2 AdvertCard::leaveButtonCenter() {
    return centerOf(kLeave);
}

Vec2 AdvertCard::stayButtonCenter() {
    return centerOf(kStay);
}

}  // namespace platform
