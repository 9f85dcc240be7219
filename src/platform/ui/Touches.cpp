/*
 * Turns the frame's touches into Begin, Move, End, Click and long-press calls on interface
 * objects. update() passes each touch to follow(), which keeps one Finger per id from press to
 * release; bubble() carries its event from the pressed object up through the ancestors noted at
 * the press. Setting the event's dragger claims the finger, which rules out its click and long
 * presses. The keyboard is read last, after a press has had its chance to move the focus.
 */
#include "platform/ui/Touches.h"

#include "platform/core/Clocks.h"
#include "platform/core/Lasting.h"
#include "platform/ui/Root.h"
#include "platform/ui/Text.h"

namespace platform::ui {
namespace {

// A finger that has been further than this from where it came down is not tapping.
constexpr float kTapRadius = 50;

Event<TouchEvent&>& listenersOf(Object& object, TouchEvent::Kind kind) {
    switch (kind) {
        case TouchEvent::Kind::Begin: return object.onTouchBegin;
        case TouchEvent::Kind::Move: return object.onTouchMove;
        case TouchEvent::Kind::End: return object.onTouchEnd;
        default: return object.onClick;
    }
}

}  // namespace

Touches& touches() {
    return lasting<Touches>();
}

void Touches::update() {
    target = nullptr;
    isOnUi = false;
    for (const Touch& touch : input().touches()) follow(touch);
    if (focus && !focus->isShownOnStage()) focus = nullptr;
    if (focus) focus->readKeyboard();
}

void Touches::follow(const Touch& touch) {
    const Vec2 position = root().pointFromScreen(touch.position);
    const Handle<Object> hit = root().objectAt(position);
    // A finger that comes or goes is the one that the game will ask about.
    if (touch.phase == TouchPhase::Began || touch.isOver() || &touch == &input().touches().front()) {
        target = hit;
        isOnUi = bool(hit);
    }
    Object& under = hit ? *hit : root();

    const auto finger = std::ranges::find(fingers_, touch.id, [](const Finger& known) { return known.event.finger; });
    if (touch.phase == TouchPhase::Began) {
        if (finger != fingers_.end()) {
            // No end was seen for the earlier press, so it ends here without a click.
            end(*finger, nullptr);
            fingers_.erase(finger);
        }
        begin(touch.id, position, under);
        return;
    }
    if (finger == fingers_.end()) return;

    if (std::exchange(finger->event.position, position) != position) {
        // Once set it stays set: returning to the start does not make it a tap again.
        finger->hasStrayed = finger->hasStrayed || glm::distance(position, finger->event.start) > kTapRadius;
        bubble(finger->event, TouchEvent::Kind::Move, finger->chain);
    }
    if (!touch.isOver()) {
        hold(*finger);
        return;
    }
    // A touch that is over without having Ended passes null, so listeners hear the End but no
    // click follows.
    end(*finger, touch.phase == TouchPhase::Ended ? &under : nullptr);
    fingers_.erase(finger);
}

void Touches::begin(int id, Vec2 position, Object& pressed) {
    Finger& finger = fingers_.emplace_back();
    finger.event = {.target = pressed, .finger = id, .position = position, .start = position};
    for (Object* object = &pressed; object; object = object->parent_) finger.chain.emplace_back(object);

    // A press on anything but a text input takes the focus away. This and the closing of popups
    // come before the listeners, which may then set a focus or open a popup that lasts.
    focus = dynamic_cast<TextInput*>(&pressed);
    root().closePopupsOutside(pressed);
    bubble(finger.event, TouchEvent::Kind::Begin, finger.chain);
}

void Touches::end(Finger finger, Handle<Object> under) {
    bubble(finger.event, TouchEvent::Kind::End, finger.chain);
    if (!under || finger.hasStrayed || finger.event.dragger) return;

    // The click belongs to the deepest object that holds both the press and the release.
    std::erase_if(finger.chain, [&](const Handle<Object>& object) {
        // When a button's icon is pressed and its label released, the click starts at the button.
        return !object || !under->isUnder(*object) || !object->isShownOnStage();
    });
    if (finger.chain.empty()) return;
    finger.event.target = finger.chain.front();
    bubble(finger.event, TouchEvent::Kind::Click, finger.chain);
}

void Touches::hold(Finger& finger) {
    finger.heldSeconds += clocks().realDelta();
    if (finger.hasStrayed || finger.event.dragger) return;

    const auto holder =
        std::ranges::find_if(finger.chain, [](const Handle<Object>& object) { return object && object->longPress_; });
    if (holder == finger.chain.end() || !(*holder)->isShownOnStage() || !(*holder)->isTouchable()) return;
    // Copied, as the action may change or destroy the object that holds it.
    const Object::LongPress press = *(*holder)->longPress_;
    // A delay of 0.5 and an interval of 0.1 make calls due at 0.5, 0.6 and 0.7 seconds, at most
    // one a frame.
    if (finger.heldSeconds < press.delay + press.interval * static_cast<float>(finger.longPresses)) return;
    ++finger.longPresses;
    guarded(press.action);
}

void Touches::bubble(TouchEvent& event, TouchEvent::Kind kind, const std::vector<Handle<Object>>& chain) {
    event.kind = kind;
    // Stopping one kind of event does not carry over to the next.
    event.isStopped = false;
    for (const Handle<Object>& object : chain) {
        event.sender = object;
        // Stopping an event silences listeners only: a pane must still learn that its drag is over.
        if (object) guarded([&] { object->handleTouch(event); });
        // Asked again because handleTouch() may have led to the object's end.
        if (object && !event.isStopped) listenersOf(*object, kind).raise(event);
    }
}

}  // namespace platform::ui
