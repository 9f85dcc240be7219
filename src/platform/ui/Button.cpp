/*
 * Adds a pressed look and a selected state to a component. The selection lives in a controller
 * with two pages, and a tie to a second controller works both ways: `setSelected` turns its page,
 * and `followPage` brings its page changes back to the selection. Touches go through `setPressed`,
 * whose tween drives the scale that `paint` applies.
 */
#include "platform/ui/Button.h"

#include "platform/core/Tweens.h"
#include "platform/render/canvas/Canvas.h"
#include "platform/ui/Attributes.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Sounds.h"

namespace platform::ui {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.2f;

}  // namespace

// Page 0 means not selected and page 1 selected.
Button::Button() : selection_(addController(std::string(Controller::kSelection), 2)) {
    setSolid(true);
}

bool Button::isSelected() const {
    return selection_.page() == 1;
}

void Button::setSelected(bool selected) {
    selection_.setPage(selected ? 1 : 0);
    if (!pages_) return;
    if (selected) {
        pages_->setPage(page_);
    } else if (kind_ == Kind::Check && pages_->page() == page_) {
        pages_->setPage(page_ == 0 ? 1 : 0);
    }
}

void Button::tieTo(Controller& pages, int page) {
    pages_ = pages;
    page_ = page;
    pages.pageApplied_.add(this, &Button::followPage);
    // Takes over the present page at once instead of waiting for the next change. The builder ties
    // after `configure`, so this overrides a "selected" attribute.
    followPage(pages.page());
}

// Sets the selection directly and not through `setSelected`, which would turn the tied controller
// again.
void Button::followPage(int page) {
    selection_.setPage(page == page_ ? 1 : 0);
}

void Button::configure(const Element& element) {
    Component::configure(element);
    kind_ = readChoice(element, "kind", {"plain", "check", "radio"}, kind_);
    pressedScale_ = element.number("squash", pressedScale_);
    sound_ = element.text("sound", sound_);
    if (element.has("selected")) setSelected(element.flag("selected"));
}

void Button::paint(Canvas& canvas) {
    // Only the picture shrinks, so that a finger near the edge stays on the button.
    if (squash_ != 1) {
        // Keeps the shrunken picture centred: at a width of 100 and a squash of 0.92 it moves 4
        // units in and is drawn 92 wide.
        canvas.translate(size() * (1 - squash_) / 2.0f);
        canvas.scale(Vec2(squash_));
    }
    Component::paint(canvas);
}

void Button::handleTouch(TouchEvent& touch) {
    Component::handleTouch(touch);
    switch (touch.kind) {
        // The flag travels with the touch, so only the first button that handles it is pressed and
        // later ones stay released.
        case TouchEvent::Kind::Begin: setPressed(!std::exchange(touch.hasPressedButton, true)); break;
        // A drag releases the button, and since `isPressed_` is then false, further moves cannot
        // press it again.
        case TouchEvent::Kind::Move: setPressed(isPressed_ && !touch.dragger); break;
        case TouchEvent::Kind::End: setPressed(false); break;
        case TouchEvent::Kind::Click: activate(); break;
    }
}

void Button::setPressed(bool pressed) {
    // Repeated calls with the same state must not restart the tween.
    if (std::exchange(isPressed_, pressed) == pressed) return;
    if (squashing_) squashing_->kill();
    const float seconds = pressed ? kPressSeconds : kReleaseSeconds;
    // The tween belongs to the controller so that game code, killing the button's tweens, cannot leave it squashed.
    squashing_ =
        tweens()
            .value(selection_, squash_, pressed ? pressedScale_ : 1, seconds, [this](float to) { squash_ = to; })
            .ease(pressed ? Ease::QuadOut : Ease::BackOut)
            .unscaled();
}

void Button::activate() {
    if (!sound_.empty()) playSound(sound_);
    if (kind_ == Kind::Check) {
        // A radio or tied button, below, is only ever selected by a click; a second click does not
        // deselect it.
        setSelected(!isSelected());
    } else if (kind_ == Kind::Radio || pages_) {
        setSelected(true);
    }
}

void Button::leftStage() {
    Component::leftStage();
    // Without this, a button removed under the finger would still count as pressed.
    setPressed(false);
}

}  // namespace platform::ui
