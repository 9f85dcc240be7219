/*
 * Scrolls a component's content by finger or by code, as a small state machine stepped by a timer.
 * Touches and calls set shown_ and a state; advance() then measures, glides or animates, and
 * raises the events. The timer is dropped once the pane rests, so whatever starts a move from rest
 * has to call wake(). shown_ may lie beyond the ends while pulled; position() is its clamped form.
 */
#include "platform/ui/ScrollPane.h"

#include "platform/core/Clocks.h"
#include "platform/core/Ease.h"
#include "platform/core/Numbers.h"
#include "platform/core/Timers.h"
#include "platform/ui/Component.h"

namespace platform::ui {
namespace {

// A finger must travel this far before it scrolls, so that a shaky tap still clicks.
constexpr float kDragThreshold = 24;
// The share of the finger's travel that the content follows beyond its ends.
constexpr float kPullResistance = 0.4f;
constexpr float kSettleSeconds = 0.3f;
// Speeds in units per second: a glide ends, a touch on a glide is no longer a tap, a flick turns the page.
constexpr float kRestSpeed = 20;
constexpr float kCatchSpeed = 300;
constexpr float kFlickSpeed = 500;
// How quickly, per second, the measured speed follows the finger.
constexpr float kSpeedResponse = 25;
constexpr float kDecelerationStepsPerSecond = 60;

float animationSeconds = 0.3f;

}  // namespace

ScrollPane::ScrollPane(Component& component, glm::bvec2 axes, bool isPaged)
    : component_(component), axes_(axes), isPaged_(isPaged) {}

void ScrollPane::setAnimationTime(float seconds) {
    animationSeconds = seconds;
}

Vec2 ScrollPane::viewSize() const {
    return component_.size();
}

Vec2 ScrollPane::contentSize() const {
    return component_.contentSize();
}

Vec2 ScrollPane::range() const {
    return glm::max(contentSize() - viewSize(), Vec2()) * axes_;
}

Vec2 ScrollPane::clamped(Vec2 position) const {
    return isLooping_ ? position * axes_ : glm::clamp(position, Vec2(), range());
}

Vec2 ScrollPane::pageSize() const {
    // At least 1, because release() and turnPages() divide by it.
    return glm::max(viewSize() + component_.flow_.gap, Vec2(1));
}

Vec2 ScrollPane::position() const {
    return clamped(shown_);
}

Vec2 ScrollPane::percent() const {
    return {ratio(position().x, range().x), ratio(position().y, range().y)};
}

void ScrollPane::setPosition(Vec2 position, Scroll how) {
    if (how == Scroll::Animated) {
        animateTo(clamped(position), animationSeconds);
        return;
    }
    shown_ = clamped(position);
    rest();
    wake();
    afterMove_();
}

void ScrollPane::setPercentY(float percent, Scroll how) {
    setY(range().y * percent, how);
}

void ScrollPane::scrollIntoView(const Object& descendant, Scroll how) {
    const Vec2 corner = component_.fromRoot(descendant.toRoot()) + shown_;
    const Vec2 least = corner + descendant.size() - viewSize();
    // With a view of 300, an object at 500 that is 100 long allows 300 to 500, so 0 becomes 300
    // and 600 becomes 500. One longer than the view shows its start, since corner is applied last.
    setPosition(glm::min(glm::max(position(), least), corner), how);
}

void ScrollPane::turnPages(int pages, Scroll how) {
    // Counting from where a running move is headed lets quick repeated calls add up.
    const Vec2 from = state_ == State::Animating ? moveTo_ : shown_;
    setPosition((glm::round(from / pageSize()) + static_cast<float>(pages)) * pageSize(), how);
}

void ScrollPane::setDraggable(bool draggable) {
    isDraggable_ = draggable;
    if (!draggable && state_ == State::Dragging) release();
}

void ScrollPane::handleTouch(TouchEvent& touch) {
    const bool isOurs = state_ == State::Dragging && touch.finger == finger_;
    if (touch.kind == TouchEvent::Kind::End && isOurs) release();
    if (!isDraggable_ || touch.kind == TouchEvent::Kind::End || touch.kind == TouchEvent::Kind::Click) return;

    const Vec2 point = component_.fromRoot(touch.position);
    if (isOurs) {
        drag(point);
        return;
    }
    // An inner pane hears the touch first and claims it through dragger. The mark also keeps this
    // pane from taking the same finger again after code has ended its drag.
    if (state_ == State::Dragging || touch.dragger) return;

    const bool catchesGlide = state_ == State::Gliding && glm::length(velocity_) > kCatchSpeed;
    if (!catchesGlide && !wantsDrag(point - component_.fromRoot(touch.start))) return;
    touch.dragger = component_;
    state_ = State::Dragging;
    finger_ = touch.finger;
    // Measured from where the finger came down, so the travel up to the threshold is made up:
    // shown_ at 100 and a finger gone from 400 to 370 give 130.
    dragOrigin_ = shown_ + component_.fromRoot(touch.start);
    moveFrom_ = shown_;
    velocity_ = {};
    drag(point);
    wake();
}

bool ScrollPane::wantsDrag(Vec2 travel) const {
    // Only the longer direction counts, so a sideways swipe over a vertical pane is left to a
    // sideways pane around it.
    const int axis = std::abs(travel.x) > std::abs(travel.y) ? 0 : 1;
    const bool canMove = isLooping_ ? axes_[axis] != 0 : range()[axis] > 0;
    return canMove && std::abs(travel[axis]) >= kDragThreshold;
}

void ScrollPane::drag(Vec2 point) {
    const Vec2 wanted = (dragOrigin_ - point) * axes_;
    // A pull to -100 shows as -40: the end at 0 plus 0.4 of the excess.
    shown_ = glm::mix(clamped(wanted), wanted, kPullResistance);
}

void ScrollPane::release() {
    if (isPaged_) {
        // A flick adds half a page before rounding. With pages of 300, a slow release at 60
        // returns to 0, but at 600 per second 0.2 + 0.5 rounds to page 1.
        const Vec2 flick = glm::sign(velocity_) * glm::step(kFlickSpeed, glm::abs(velocity_));
        animateTo(clamped(glm::round(shown_ / pageSize() + flick / 2.0f) * pageSize()), kSettleSeconds);
    } else if (shown_ != position()) {
        animateTo(position(), kSettleSeconds);
    } else {
        state_ = State::Gliding;
    }
}

void ScrollPane::animateTo(Vec2 position, float seconds) {
    state_ = State::Animating;
    moveFrom_ = shown_;
    moveTo_ = position;
    moveTime_ = 0;
    // A move to where it already is ends in the next step, yet still passes through rest() and so
    // raises onScrollEnd.
    moveLength_ = position == shown_ ? 0 : seconds;
    owesEnd_ = false;
    wake();
}

void ScrollPane::rest() {
    state_ = State::Resting;
    owesEnd_ = true;
}

void ScrollPane::wake() {
    if (!std::exchange(isAwake_, true)) timers().add(0, Timers::kEndless, {this, &ScrollPane::advance});
}

void ScrollPane::advance() {
    const float seconds = clocks().realDelta();
    switch (state_) {
        case State::Resting: shown_ = position(); break;
        case State::Dragging: measureSpeed(seconds); break;
        case State::Gliding: glide(seconds); break;
        case State::Animating: animate(seconds); break;
    }
    afterMove_();
    // The timer goes before the events are raised, since a listener may start a new move, whose
    // timer would otherwise be removed here.
    if (state_ == State::Resting) {
        isAwake_ = false;
        timers().remove(this, &ScrollPane::advance);
    }
    const bool hasEnded = state_ == State::Resting && std::exchange(owesEnd_, false);
    if (std::exchange(reported_, position()) != position()) onScroll.raise();
    if (hasEnded) onScrollEnd.raise();
}

void ScrollPane::measureSpeed(float seconds) {
    if (seconds <= 0) return;
    const Vec2 travel = shown_ - std::exchange(moveFrom_, shown_);
    // Blends in the newest speed, by about 0.42 in a frame of 1/60 s, so a finger that stops
    // before lifting loses its flick.
    velocity_ = lerp(velocity_, travel / seconds, kSpeedResponse * seconds);
}

void ScrollPane::glide(float seconds) {
    // The power makes the slowing independent of the frame rate: 0.967 after 1/60 s, about 0.935
    // after 1/30 s.
    velocity_ *= std::pow(deceleration_, seconds * kDecelerationStepsPerSecond);
    const Vec2 before = std::exchange(shown_, clamped(shown_ + velocity_ * seconds));
    if (glm::length(velocity_) < kRestSpeed || shown_ == before) rest();
}

void ScrollPane::animate(float seconds) {
    moveTime_ += seconds;
    if (moveTime_ < moveLength_) {
        shown_ = lerp(moveFrom_, moveTo_, eased(Ease::CubicOut, moveTime_ / moveLength_));
        return;
    }
    // Clamped anew, as the range may have shrunk during the move.
    shown_ = clamped(moveTo_);
    rest();
}

}  // namespace platform::ui
