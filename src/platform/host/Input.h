#pragma once

#include <array>
#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. The left mouse button is finger 0.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};  ///< Screen pixels from the bottom left.
    Vec2 delta{};     ///< Pixels moved since the previous frame.

    /// Whether this is the last frame in which the finger is listed.
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// `Back` is the phone's back key: Escape on a desktop.
enum class Key { Back, Return, Backspace };

/// What a mouse button does in this frame.
struct ButtonState {
    bool pressed = false;
    bool released = false;
    bool held = false;
};

/// What the player does in the current frame. It stays the same from the frame's start to its end.
///
/// Nothing is lost when frames are slow: a finger that came and went between two frames is listed as `Began` in the
/// next one and as `Ended` in the one after.
class Input {
public:
    static constexpr int kMouseButtons = 3;

    /// The fingers on the screen, oldest first, including those that lifted in this frame.
    std::span<const Touch> touches() const { return touches_; }

    /// Button 1 is the right one and 2 the middle one. Button 0 is always idle, since it arrives as a touch.
    ButtonState mouseButton(int button) const;

    /// Where the oldest finger is; without one, where the mouse or the last finger was. Screen pixels.
    Vec2 pointerPosition() const { return pointerPosition_; }

    /// How many pixels the oldest finger moved in this frame; zero without one.
    Vec2 pointerDelta() const;

    /// Whether the key went down in this frame.
    bool wasPressed(Key key) const;

    /// The UTF-8 text typed in this frame. A frame has either text or a key, never both, so their order is kept.
    const std::string& typedText() const { return typedText_; }

    // The rest is for hosts.

    /// Each of these queues what happened, for the coming frames. Positions are screen pixels.
    void queueTouch(int id, TouchPhase phase, Vec2 position);
    void queueMouseButton(int button, bool down);
    void queueHover(Vec2 position);
    void queueKey(Key key);
    void queueText(std::string text);

    /// Cancels every finger that is down once the queue has been played, as when the game loses the screen.
    void queueCancelAll();

    /// Takes as much of the queue as one frame can show.
    void beginFrame();

    /// Hides this frame's input from whoever reads it next: new fingers vanish, and the others are cancelled.
    void swallow();

private:
    struct ButtonChange {
        int button;
        bool down;
    };
    struct Hover {
        Vec2 position;
    };
    struct CancelAll {};
    using Queued = std::variant<Touch, ButtonChange, Hover, Key, std::string, CancelAll>;

    // Each answers false when the event has to wait for the next frame.
    bool apply(const Touch& event);
    bool apply(ButtonChange event);
    bool apply(const Hover& event);
    bool apply(Key key);
    bool apply(const std::string& text);
    bool apply(CancelAll);

    std::deque<Queued> queue_;
    std::vector<Touch> touches_;
    std::array<ButtonState, kMouseButtons> buttons_{};
    Vec2 pointerPosition_{};
    std::vector<Key> keys_;
    std::string typedText_;
};

Input& input();

}  // namespace platform
