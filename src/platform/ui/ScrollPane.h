#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/ui/Forward.h"

namespace platform::ui {

enum class Scroll { AtOnce, Animated };

/// The scrolling of a component, whose box is the view. Positions say how far the content has moved past the view's
/// top left corner, and are clamped. For the end of a touch, listen to the component's `onTouchEnd`.
class ScrollPane : public Tracked {
public:
    ScrollPane(Component& component, glm::bvec2 axes, bool isPaged);

    /// Both are raised in the frame's timer step, never inside a call of this class. `onScroll` follows every change of
    /// position. `onScrollEnd` follows a drag once it is at rest, and every move by code, even one to where it was.
    Event<> onScroll, onScrollEnd;

    Vec2 position() const;
    void setPosition(Vec2 position, Scroll how = Scroll::AtOnce);
    void setX(float x, Scroll how = Scroll::AtOnce) { setPosition({x, position().y}, how); }
    void setY(float y, Scroll how = Scroll::AtOnce) { setPosition({position().x, y}, how); }

    /// From 0 at the start to 1 at the end; 0 when everything fits.
    Vec2 percent() const;
    void setPercentY(float percent, Scroll how = Scroll::AtOnce);

    /// Moves as little as will show `descendant` whole.
    void scrollIntoView(const Object& descendant, Scroll how = Scroll::AtOnce);
    /// To the start of the page that many further on. A page is the size of the view.
    void turnPages(int pages, Scroll how = Scroll::Animated);

    Vec2 viewSize() const;
    Vec2 contentSize() const;
    bool scrollsVertically() const { return axes_.y != 0; }
    bool isMoving() const { return state_ != State::Resting; }

    /// Whether the player can drag it.
    void setDraggable(bool draggable);
    /// The share of its speed that a glide keeps in each 60th of a second; 0.967 to begin with.
    void setDecelerationRate(float rate) { deceleration_ = rate; }
    /// How long the animated moves of all panes take, in real seconds; 0.3 to begin with.
    static void setAnimationTime(float seconds);

private:
    friend class Component;
    friend class List;
    enum class State { Resting, Dragging, Gliding, Animating };

    Vec2 range() const;
    Vec2 clamped(Vec2 position) const;
    Vec2 pageSize() const;
    void handleTouch(TouchEvent& touch);
    bool wantsDrag(Vec2 travel) const;
    void drag(Vec2 point);
    void release();
    void animateTo(Vec2 position, float seconds);
    void rest();
    void wake();
    void advance();
    void measureSpeed(float seconds);
    void glide(float seconds);
    void animate(float seconds);

    Component& component_;
    /// Lets a looping list fill its view before anyone hears of the move.
    Action afterMove_;
    /// 1 on the axes that scroll, else 0.
    Vec2 axes_;
    /// Beyond the range while the content is pulled past its end.
    Vec2 shown_;
    Vec2 reported_;
    Vec2 velocity_;
    Vec2 dragOrigin_, moveFrom_, moveTo_;
    float moveTime_ = 0, moveLength_ = 0;
    float deceleration_ = 0.967f;
    int finger_ = 0;
    State state_ = State::Resting;
    bool isPaged_;
    bool isLooping_ = false;
    bool isDraggable_ = true;
    bool owesEnd_ = false;
    bool isAwake_ = false;
};

}  // namespace platform::ui
