#pragma once

#include <limits>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Value.h"
#include "platform/render/canvas/Affine.h"
#include "platform/ui/Forward.h"

namespace platform {
class Camera;
class Canvas;
class Tween;
struct Element;
}  // namespace platform

namespace platform::ui {

/// One finger, from its press to its release, as it bubbles from the touched object up to the root.
struct TouchEvent {
    enum class Kind { Begin, Move, End, Click };

    Kind kind = Kind::Click;
    /// The deepest object that the finger pressed; the root when it hit nothing.
    Handle<Object> target;
    /// The object whose listener is running.
    Handle<Object> sender;
    int finger = 0;
    /// In root units: where the finger is, and where it came down.
    Vec2 position, start;
    /// Whoever has taken the finger for a drag. Such a touch ends without a click.
    Handle<Object> dragger;
    /// Of nested buttons only the innermost squashes.
    bool hasPressedButton = false;
    /// Set this to keep the event from the listeners further up.
    bool isStopped = false;
};

/// The base of everything in the UI. It lives, with or without a parent, until it is disposed; keep a `Handle`.
/// Lengths are UI units, y points down, and a local point counts from the object's top left corner.
class Object : public Tracked {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    /// Removes and destroys it with all below it. Its handles test false at once.
    void dispose();

    /// A handler takes a `TouchEvent&` or nothing. Moves and the end go to the objects that saw the begin.
    Event<TouchEvent&> onClick, onTouchBegin, onTouchMove, onTouchEnd;
    /// Acts as if it had been tapped: a check button flips, then its own `onClick` is raised.
    void click();
    /// Calls `action` when a finger has held it for `delay` seconds, and then after every `interval`.
    void setLongPress(float delay, float interval, Action action);

    /// Four slots for the game's own use; each starts as none.
    Value _key, _key2, _obj, _obj2;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the top down, for messages.
    std::string path() const;
    /// The package item that it was made from, or null. `item()->create()` is a fresh copy.
    const Item* item() const { return item_; }

    /// This object as a `T`; throws when it is something else.
    template <class T>
    T& as() {
        if (T* cast = dynamic_cast<T*>(this)) return *cast;
        failToBe(typeid(T));
    }

    // Its place in the tree.

    Handle<Component> parent() const;
    /// The nearest ancestor that is more than an unnamed row or box: the one whose lookups find this object.
    Handle<Component> owner() const;
    void removeFromParent();
    /// True for the object itself too.
    bool isUnder(const Object& ancestor) const;
    /// Whether it hangs under the root or a scene panel, visible or not.
    bool isOnStage() const;
    /// Siblings with a higher order are drawn and touched above it. It does not affect layout or child indexes.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    /// Makes it the last child of its parent.
    void bringToFront();

    // Geometry. The position is that of the top left corner in the parent, or of the pivot when that is the anchor.

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    /// Setting a side stops it from fitting its content.
    Vec2 size() const { return size_; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    void setSize(Vec2 size);
    void setWidth(float width);
    void setHeight(float height);
    void setMaxHeight(float height);
    /// The unscaled box in the parent.
    Rect bounds() const;

    /// What it scales and turns about, in fractions of its size. (0, 0) for an object made in code.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot, bool asAnchor = false);

    /// A negative scale mirrors.
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// A shift on top of the position, for animations that must not fight the layout.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) { offset_ = offset; }

    /// From now on it keeps its distance to this spot of its parent (a window: of the root) when either changes size.
    /// (0.5, 0.5) ties centre to centre, (1, 0) right edge to right edge.
    void setAnchor(Vec2 spot);

    Vec2 toRoot(Vec2 localPoint = {0, 0}) const;
    Vec2 fromRoot(Vec2 rootPoint) const;
    /// Screen pixels count from the bottom left.
    Vec2 toScreen(Vec2 localPoint = {0, 0}) const;
    Vec2 fromScreen(Vec2 screenPoint) const;
    /// The local point at which `camera` shows a point of the world.
    Vec2 fromWorld(Vec3 worldPoint, const Camera& camera) const;
    /// The upright box around it in root units.
    Rect rootBounds() const;

    // Looks.

    /// Its own flag; a controller can hide it too.
    bool isVisible() const { return isVisible_; }
    void setVisible(bool visible);
    /// Visible, and not hidden by a controller.
    bool isShown() const { return isVisible_ && hidingControllers_ == 0; }
    /// On the stage, and shown with all its ancestors.
    bool isShownOnStage() const;
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }
    bool isGreyed() const { return isGreyed_; }
    void setGreyed(bool greyed) { isGreyed_ = greyed; }
    /// Of a text's letters, an image's tint, a graph's fill or a component's background.
    virtual Color color() const { return {}; }
    virtual void setColor(Color) {}

    /// A text's own text. A component passes these on to its children "title" and "icon" (or "Icon"), if it has them.
    virtual std::string text() const { return {}; }
    // The texts that override it keep what they are given, so it is taken by value.
    virtual void setText(std::string) {}  // NOLINT(performance-unnecessary-value-param)
    virtual void setIcon(std::string_view) {}

    // Touches.

    /// When false, touches pass through it and all below it.
    bool isTouchable() const { return isTouchable_; }
    void setTouchable(bool touchable) { isTouchable_ = touchable; }
    /// A disabled object is greyed and untouchable.
    bool isEnabled() const { return isTouchable_ && !isGreyed_; }
    void setEnabled(bool enabled);
    /// A solid object stops touches anywhere in its box; another only does while it has a touch listener.
    void setSolid(bool solid) { isSolid_ = solid; }
    bool listensToTouches() const;

    /// Declared in its package to lie over other objects on purpose, as a badge or a flying prize does, so that a
    /// layout check does not call it a cover.
    bool isOverlay() const { return isOverlay_; }
    void setOverlay(bool overlay) { isOverlay_ = overlay; }

    // Tweens from its present state. They belong to the object: `tweens().kill(object)` ends them.

    Tween& tweenPosition(Vec2 position, float seconds);
    Tween& tweenX(float x, float seconds);
    Tween& tweenY(float y, float seconds);
    Tween& tweenScale(Vec2 scale, float seconds);
    Tween& tweenRotation(float degrees, float seconds);

    /// Takes over the attributes that `element` has, as a package writes them.
    virtual void configure(const Element& element);

protected:
    /// Changes the size without giving up fitting.
    void resize(Vec2 size);
    /// Gives the sides that fit their content this size.
    void fitTo(Vec2 contentSize);
    glm::bvec2 fits() const { return fits_; }
    /// From local units to the parent's.
    virtual Affine transformInParent() const;
    /// The size that percentages and anchors refer to.
    virtual Vec2 room() const;

    /// Paints in local units.
    virtual void paint(Canvas&) {}
    /// The deepest object that takes a touch at a local point.
    virtual Object* hitTest(Vec2 localPoint);
    /// The toolkit's own reaction, ahead of the listeners.
    virtual void handleTouch(TouchEvent&) {}

    /// Runs once a package has given it all its attributes and children.
    virtual void afterBuild() {}
    virtual void afterResize() {}
    /// Children hear of the stage before their parents.
    virtual void enteredStage() {}
    virtual void leftStage() {}
    virtual void beforeDispose() {}

private:
    friend class Builder;
    friend class Component;
    friend class Controller;
    friend class Root;
    friend class ScenePanel;
    friend class Touches;
    friend class Window;

    /// How it follows its parent's size; all in fractions.
    struct Placement {
        bool isAnchored = false;
        Vec2 anchor;
        Vec2 follow;
        Vec2 stretch;
        /// The room that its position and size are right for.
        Vec2 room;
        bool hasHadParent = false;
        /// Whether a row or column arranges it.
        bool isInFlow = true;
    };
    struct LongPress {
        float delay = 0;
        float interval = 0;
        Action action;
    };

    void configureSize(const Element& element);
    void configurePosition(const Element& element);
    void followRoom();
    void moveCornerTo(Vec2 corner);
    void tellParent();
    Affine transformToRoot() const;
    void draw(Canvas& canvas);
    Object* hitTestFromParent(Vec2 parentPoint);
    virtual void syncStage();
    [[noreturn]] void failToBe(const std::type_info& wanted) const;

    std::string name_;
    const Item* item_ = nullptr;
    Component* parent_ = nullptr;
    std::unique_ptr<LongPress> longPress_;
    Placement placement_;
    Vec2 position_, size_, pivot_, offset_;
    Vec2 scale_{1, 1};
    float maxHeight_ = std::numeric_limits<float>::max();
    float rotation_ = 0;
    float alpha_ = 1;
    int sortingOrder_ = 0;
    int hidingControllers_ = 0;
    glm::bvec2 fits_{true, true};
    bool isPivotAnchor_ = false;
    bool isVisible_ = true;
    bool isGreyed_ = false;
    bool isGlowing_ = false;
    bool isTouchable_ = true;
    bool isSolid_ = false;
    bool isOverlay_ = false;
    bool isStage_ = false;
    bool knowsOfStage_ = false;
    bool isDisposing_ = false;
};

/// Hands a new object to the toolkit, which keeps it until it is disposed.
Object& adopt(std::unique_ptr<Object> object);

/// The way to make an object in code, a window too: `ui::make<ui::Image>()`.
template <std::derived_from<Object> T, class... Args>
T& make(Args&&... args) {
    return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
}

}  // namespace platform::ui
