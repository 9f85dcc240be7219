/*
 * Turns a queue of host events into a picture of the input that stays still for a whole frame. The
 * queue functions only append; beginFrame clears the last frame's changes and then applies events
 * from the front until one has to wait. An event waits when applying it would hide something that
 * the current frame still has to show. Those behind it wait too, which keeps the order of fingers,
 * keys and text.
 */
#include "platform/host/Input.h"

#include <algorithm>

#include "platform/core/Lasting.h"

namespace platform {

ButtonState Input::mouseButton(int button) const {
    if (button < 0 || button >= kMouseButtons) return {};
    return buttons_[static_cast<size_t>(button)];
}

Vec2 Input::pointerDelta() const {
    return touches_.empty() ? Vec2{} : touches_.front().delta;
}

bool Input::wasPressed(Key key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

void Input::queueTouch(int id, TouchPhase phase, Vec2 position) {
    queue_.emplace_back(Touch{.id = id, .phase = phase, .position = position});
}

void Input::queueMouseButton(int button, bool down) {
    if (button < 1 || button >= kMouseButtons) return;
    queue_.emplace_back(ButtonChange{button, down});
}

void Input::queueHover(Vec2 position) {
    queue_.emplace_back(Hover{position});
}

void Input::queueKey(Key key) {
    queue_.emplace_back(key);
}

void Input::queueText(std::string text) {
    queue_.emplace_back(std::move(text));
}

void Input::queueCancelAll() {
    queue_.emplace_back(CancelAll{});
}

void Input::beginFrame() {
    // A finger that lifted was listed for one frame and goes now, which also frees its id for a
    // new touch.
    std::erase_if(touches_, [](const Touch& touch) { return touch.isOver(); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // Only `held` carries over; `pressed` and `released` last a single frame.
    for (ButtonState& button : buttons_) button = {.held = button.held};
    keys_.clear();
    typedText_.clear();

    const auto tryToApply = [this](const auto& event) { return apply(event); };
    while (!queue_.empty() && std::visit(tryToApply, queue_.front())) queue_.pop_front();

    if (!touches_.empty()) pointerPosition_ = touches_.front().position;
}

void Input::swallow() {
    // Once a new touch is erased, its later moves and its lift find no entry, and apply drops
    // them.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
    for (Touch& touch : touches_) touch.phase = TouchPhase::Cancelled;
    // This clears `held` as well, so the later release of the button counts as no change and is
    // not reported.
    buttons_ = {};
    keys_.clear();
    typedText_.clear();
}

bool Input::apply(const Touch& event) {
    const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
    if (touch == touches_.end()) {
        // Anything but a beginning is the rest of a touch that was cancelled.
        if (event.phase == TouchPhase::Began) touches_.push_back(event);
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->isOver()) return false;
    if (event.phase == TouchPhase::Began) {
        // The lift got lost, so the old touch has to go first.
        touch->phase = TouchPhase::Cancelled;
        // The beginning stays in the queue. The next frame first erases the cancelled touch, and
        // then this event starts a new one.
        return false;
    }
    // Aiming reads only moving fingers, so the last stretch of a drag gets a frame of its own.
    if (event.isOver() && touch->phase == TouchPhase::Moved) return false;

    const bool hasMoved = event.position != touch->position;
    // Several moves in one frame add up: from x = 10 to 14 and then 19 gives a delta of 9.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (event.isOver()) {
        touch->phase = event.phase;
    } else if (hasMoved) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

bool Input::apply(ButtonChange event) {
    ButtonState& button = buttons_[static_cast<size_t>(event.button)];
    // A button changes at most once in a frame, so a quick click shows its press in one frame and
    // its release in the next.
    if (button.pressed || button.released) return false;
    if (button.held != event.down) button = {.pressed = event.down, .released = !event.down, .held = event.down};
    return true;
}

bool Input::apply(const Hover& event) {
    pointerPosition_ = event.position;
    return true;
}

bool Input::apply(Key key) {
    // A key needs a frame without other keys or text, whereas pieces of text can share one. Typing
    // "a", "b", Return gives one frame with "ab" and another with the key.
    if (!keys_.empty() || !typedText_.empty()) return false;
    keys_.push_back(key);
    return true;
}

bool Input::apply(const std::string& text) {
    if (!keys_.empty()) return false;
    typedText_ += text;
    return true;
}

bool Input::apply(CancelAll) {
    // A finger that began in this frame is shown as such first, and is cancelled in the next.
    if (std::ranges::find(touches_, TouchPhase::Began, &Touch::phase) != touches_.end()) return false;
    for (Touch& touch : touches_) {
        if (!touch.isOver()) touch.phase = TouchPhase::Cancelled;
    }
    return true;
}

Input& input() {
    return lasting<Input>();
}

}  // namespace platform
