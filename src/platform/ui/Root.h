#pragma once

#include "platform/ui/Component.h"

namespace platform::ui {

/// The stage: the top of the UI, as large as the screen. Every touch bubbles up to it, also one that hits nothing,
/// so its `onClick`, `onTouchBegin`, `onTouchMove` and `onTouchEnd` hear them all.
class Root final : public Component {
public:
    static constexpr Vec2 kDesignSize{1080, 1920};

    Root();

    /// The design is scaled to fit the screen whole, and the root grows along the side that has room left.
    void setDesignSize(Vec2 size);
    float pixelsPerUnit() const;
    /// Between root units and screen pixels, which count from the bottom left.
    Vec2 pointToScreen(Vec2 rootPoint) const;
    Vec2 pointFromScreen(Vec2 screenPoint) const;

    /// What lay under the finger in this frame before any handler ran, also in the frame of its release.
    /// Empty without a finger, and where touches pass through to the world.
    Handle<Object> touchTarget() const;
    /// Stays true when a handler has disposed of the target.
    bool isTouchOnUi() const;
    /// What a finger at this point would press.
    Handle<Object> objectAt(Vec2 rootPoint);
    /// Whether it is the shade that the front modal window lays over all behind it, which takes the touches there.
    bool isModalShade(const Object& object) const;

    /// The windows on the stage at any depth, from back to front.
    std::vector<Handle<Window>> windows() const;
    /// The front one of the visible windows that take the back key and cover the centre of the screen.
    Handle<Window> backKeyWindow() const;

    /// Draws an object that is on no stage over all that has been drawn, at the root's scale: a card over the game.
    void drawOnTop(Object& object) const;

    /// Scene panels in screen space have depth 0: the root is drawn behind them while its depth is negative.
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }

protected:
    void paint(Canvas& canvas) override;
    Object* hitTest(Vec2 localPoint) override;

private:
    friend class Touches;
    friend void updateInterface();
    friend void drawInterface();

    void fitScreen();
    void drawAll(Canvas& canvas) { draw(canvas); }
    void closePopupsOutside(const Object& target);
    const Window* frontModalWindow() const;

    Vec2 designSize_ = kDesignSize;
    Graph& shade_;
    int depth_ = 0;
};

Root& root();

/// Follows the screen's size and delivers touches and typing. Called by the frame.
void updateInterface();
/// Called by the renderer, after the cameras.
void drawInterface();

}  // namespace platform::ui
