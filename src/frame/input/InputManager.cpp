/*
 * Turns raw touches, or mouse buttons when there are no touches, into gestures for subscribers.
 * Each update clears the last events, runs every pointer through a small state machine kept per
 * id, and then raises the lists that are not empty. Press, movement and release fill those lists,
 * and the state left by one touch helps to judge the next. An optional pick selector ties a
 * gesture to the node on which it began.
 */
#include "frame/input/InputManager.h"

#include <algorithm>
#include <map>

#include "platform/core/Clocks.h"
#include "platform/core/Lasting.h"
#include "platform/host/Input.h"
#include "platform/host/Screen.h"
#include "platform/scene/Node.h"

namespace CoreFoundation::Inputs {
namespace {

using Records = InputManager::Records;

float now() {
    return clocks().realTime();
}

struct HoldInfo {
    float time;
    Vec3 pos;
};

/// What is remembered of one finger or mouse button, from one touch to the next too.
struct StateInfo {
    float downTime = now();
    Vec3 downPos = kZero;
    Vec3 lastDownPos = kZero;
    float clickTime = now();
    bool holdingState = false;
    bool slidingState = false;
    Handle<Node> pickObject;
    Handle<Node> lastPickObject;
    /// The recent samples, oldest first.
    std::vector<HoldInfo> holdingQueue;

    bool isClick() const { return !slidingState && now() - downTime <= InputManager::ClickInterval; }
    // `clickTime` still holds the previous click here, so this must be asked before the new one is
    // recorded.
    bool isDoubleClick() const { return isClick() && now() - clickTime <= InputManager::DoubleClickInterval; }

    // Measures from the oldest recent sample, not from the touch-down, so a slow drag may never
    // count as a slide. Lengths are compared squared: with a minimum of 10 pixels, a way of (6, 8)
    // gives 36 + 64 = 100, which just suffices.
    bool beginsToSlide(Vec3 position) const {
        if (slidingState || holdingQueue.empty()) return false;
        const Vec3 way = position - holdingQueue.front().pos;
        const auto least = static_cast<float>(InputManager::SlidingMinPixel);
        return glm::dot(way, way) >= least * least;
    }

    bool beginsToHold() const {
        return !holdingState && !slidingState && now() - downTime >= InputManager::HoldingMinTime;
    }
};

// Release is tested first, so a button pressed and released within one reading counts as ended. An
// idle button maps to `Cancelled`, which `process` ignores.
TouchPhase phaseOf(ButtonState button) {
    if (button.released) return TouchPhase::Ended;
    if (button.pressed) return TouchPhase::Began;
    return button.held ? TouchPhase::Moved : TouchPhase::Cancelled;
}

bool isInValidArea(Vec3 position) {
    // The position as a share of the screen, clamped so that a point beyond the edge counts as on
    // it: x = -5 on a width of 1000 gives -0.005, hence 0.
    const Vec2 share = Vec2(position) / screen().size();
    return InputManager::ValidRect.contains({clamp01(share.x), clamp01(share.y)});
}

std::string pointText(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

void logRecords(std::string_view kind, const Records& records) {
    for (const InputData& record : records) {
        Log::warning("{}: Id={} Pos={}", kind, record.Id, pointText(record.Current));
    }
}

void raise(const InputManager::Gesture& gesture, const Records& records) {
    if (!records.empty()) gesture.raise(records);
}

class Recogniser {
public:
    InputManager::PickSelector pickSelectorCallback;

    void update() {
        // `multiClickEvents` is left out on purpose: its clicks must outlive the update and are
        // dropped by age instead.
        for (Records* records :
             {&downEvents, &upEvents, &clickEvents, &doubleClickEvents, &holdingEvents, &slidingEvents}) {
            records->clear();
        }
        readPointers();
        // Needs this update's clicks, so it comes after the pointers are read and before anything
        // is raised.
        ageMultiClicks();
        raiseAll();
        if (InputManager::DebugMessage) logAll();
    }

private:
    void readPointers() {
        for (const Touch& touch : input().touches()) process(touch.id, touch.phase, Vec3(touch.position, 0));
        // Any touch shuts out the mouse for this update. Both use the same map, so button 0 and a
        // touch with id 0 share one state.
        if (!input().touches().empty()) return;
        for (int button = 0; button < Input::kMouseButtons; ++button) {
            process(button, phaseOf(input().mouseButton(button)), Vec3(input().pointerPosition(), 0));
        }
    }

    void process(int id, TouchPhase phase, Vec3 position) {
        StateInfo& state = stateInfoMap[id];
        // Handled before the area check, so a finger lifted outside the valid area still raises Up
        // and resets its state. An Up can therefore arrive without a Down.
        if (phase == TouchPhase::Ended) return end(id, state, position);
        if (phase == TouchPhase::Cancelled || !isInValidArea(position)) return;
        if (phase == TouchPhase::Began) return begin(id, state, position);
        move(id, state, position);
    }

    void begin(int id, StateInfo& state, Vec3 position) {
        // Samples of the previous touch would otherwise make a new touch far away look like a
        // slide.
        state.holdingQueue.clear();
        state.lastDownPos = std::exchange(state.downPos, position);
        // The earlier pick is kept because a double click must hit the same node twice.
        state.lastPickObject = std::exchange(state.pickObject, pick(position));
        state.downTime = now();
        downEvents.emplace_back(id, position);
    }

    void move(int id, StateInfo& state, Vec3 position) {
        state.holdingQueue.push_back({now(), position});
        // Only samples younger than `SlidingMinTime` stay, which makes the slide test one of
        // distance within a time window.
        std::erase_if(state.holdingQueue,
                      [](const HoldInfo& sample) { return now() - sample.time > InputManager::SlidingMinTime; });
        // A gesture under way is reported on every move, marked as staying, even after the finger
        // has left the picked node. Sliding takes precedence over holding.
        if (state.slidingState) {
            slidingEvents.emplace_back(id, position, state.downPos, true);
        } else if (state.holdingState) {
            holdingEvents.emplace_back(id, position, state.downPos, true);
        }

        if (!isOverPicked(state, position)) return;
        // A hold can still turn into a slide, but not the reverse. In the update where it turns,
        // both a staying hold and a new slide are reported.
        if (state.beginsToSlide(position)) {
            state.slidingState = true;
            slidingEvents.emplace_back(id, position, state.downPos);
        } else if (state.beginsToHold()) {
            state.holdingState = true;
            holdingEvents.emplace_back(id, position, state.downPos);
        }
    }

    void end(int id, StateInfo& state, Vec3 position) {
        upEvents.emplace_back(id, position);
        if (isOverPicked(state, position) && state.isClick()) {
            // A double click goes to its own list alone, so it raises no Click and does not
            // refresh the multi-click list.
            const bool isDouble = state.pickObject == state.lastPickObject && state.isDoubleClick();
            (isDouble ? doubleClickEvents : clickEvents).emplace_back(id, position, state.downPos);
            // Also set after a double click, so a third quick click on the same node is a double
            // click again.
            state.clickTime = now();
        }
        state.holdingState = false;
        state.slidingState = false;
    }

    Handle<Node> pick(Vec3 position) const { return pickSelectorCallback ? pickSelectorCallback(position) : nullptr; }

    bool isOverPicked(const StateInfo& state, Vec3 position) const {
        // Without a selector every position passes, and gestures depend on time and distance
        // alone.
        return !pickSelectorCallback || pick(position) == state.pickObject;
    }

    // Keeps at most one click per id, the latest, until it is older than `MultiClickInterval`. If
    // finger 0 clicks and finger 1 follows within that time, subscribers get both, and again on
    // each update until they expire.
    void ageMultiClicks() {
        std::erase_if(multiClickEvents,
                      [](const InputData& click) { return now() - click.Time > InputManager::MultiClickInterval; });
        for (const InputData& click : clickEvents) {
            const auto earlier = std::ranges::find(multiClickEvents, click.Id, &InputData::Id);
            if (earlier != multiClickEvents.end()) {
                *earlier = click;
            } else {
                multiClickEvents.push_back(click);
            }
        }
    }

    void raiseAll() const {
        raise(InputManager::Down, downEvents);
        raise(InputManager::Up, upEvents);
        raise(InputManager::Click, clickEvents);
        raise(InputManager::MultiClick, multiClickEvents);
        raise(InputManager::DoubleClick, doubleClickEvents);
        raise(InputManager::Holding, holdingEvents);
        raise(InputManager::Sliding, slidingEvents);
    }

    void logAll() const {
        logRecords("Down", downEvents);
        logRecords("Up", upEvents);
        logRecords("Click", clickEvents);
        logRecords("MultiClick", multiClickEvents);
        logRecords("DClick", doubleClickEvents);
        logRecords("Holding", holdingEvents);
        for (const InputData& slide : slidingEvents) {
            Log::warning("Sliding: Id={} Begin={} End={}", slide.Id, pointText(slide.Start), pointText(slide.Current));
        }
    }

    Records downEvents, upEvents, clickEvents, multiClickEvents, doubleClickEvents, holdingEvents, slidingEvents;
    std::map<int, StateInfo> stateInfoMap;
};

}  // namespace

InputData::InputData(int id, Vec3 position, Vec3 start, bool stay)
    : Id(id), Start(start), Current(position), Frame(clocks().frameCount()), Stay(stay), Time(now()) {}

// Drops the subscribers only; the pick selector and the state of each pointer remain.
void InputManager::Destory() {
    for (Gesture* gesture : {&Down, &Up, &Click, &MultiClick, &DoubleClick, &Holding, &Sliding}) gesture->clear();
}

void InputManager::SetPickSelector(PickSelector pickSelector) {
    lasting<Recogniser>().pickSelectorCallback = std::move(pickSelector);
}

void InputManager::Update() {
    // While input is off nothing is read or cleared, so a touch in progress keeps its old start
    // time when input comes back on.
    if (EnableInput) lasting<Recogniser>().update();
}

}  // namespace CoreFoundation::Inputs
