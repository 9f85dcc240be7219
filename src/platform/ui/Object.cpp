/*
 * Owns the adopted UI objects in one map, from adopt until dispose, and implements what they
 * share: questions about the tree, tweens, attributes, drawing and hit testing. The tree itself
 * holds plain pointers, and path, isUnder and the stage checks climb it through parent_ by
 * recursion. draw and hitTestFromParent both go through transformInParent, then hand over to the
 * virtual paint and hitTest, so an object is touched where it is drawn.
 */
#include "platform/ui/Object.h"

#include <unordered_map>

#include "platform/core/Element.h"
#include "platform/core/Lasting.h"
#include "platform/core/Tweens.h"
#include "platform/render/canvas/Canvas.h"
#include "platform/ui/Component.h"
#include "platform/ui/Package.h"

namespace platform::ui {
namespace {

// Keyed by the plain pointer, so that dispose can find an object's entry from `this`.
struct Living {
    std::unordered_map<const Object*, std::unique_ptr<Object>> objects;
};

// Keeps a disposed object's memory until the end of the frame, when none of its calls can still be running.
struct Remains : Shared {
    explicit Remains(std::unique_ptr<Object> object) : object(std::move(object)) {}
    std::unique_ptr<Object> object;
};

}  // namespace

Object& adopt(std::unique_ptr<Object> object) {
    // The reference is taken before the pointer is moved into the map.
    Object& adopted = *object;
    lasting<Living>().objects.emplace(&adopted, std::move(object));
    return adopted;
}

Object::Object() = default;
Object::~Object() = default;

void Object::dispose() {
    // A second call, also one made from within beforeDispose, ends here.
    if (std::exchange(isDisposing_, true)) return;
    removeFromParent();
    beforeDispose();
    retire();
    // An object that was not adopted has no entry, and its memory stays with whoever holds it.
    if (auto entry = lasting<Living>().objects.extract(this)) makeRef<Remains>(std::move(entry.mapped()));
}

void Object::click() {
    // The touch is placed at the middle of the box. It goes to this object alone, without bubbling
    // to its parents, and neither visibility nor touchability is checked.
    const Vec2 centre = toRoot(size_ / 2.0f);
    TouchEvent touch{.target = this, .sender = this, .position = centre, .start = centre};
    handleTouch(touch);
    onClick.raise(touch);
}

void Object::setLongPress(float delay, float interval, Action action) {
    longPress_ = std::make_unique<LongPress>(LongPress{delay, interval, std::move(action)});
}

std::string Object::path() const {
    // The top of a tree often has no name of its own, so there the package item's name stands in.
    const std::string own = name_.empty() && item_ && !parent_ ? item_->name() : name_;
    const std::string above = parent_ ? parent_->path() : std::string();
    // Unnamed levels leave no stray slash: "mail" in an unnamed box in "list" gives "list/mail".
    return own.empty() || above.empty() ? above + own : above + '/' + own;
}

void Object::failToBe(const std::type_info& wanted) const {
    fail("\"{}\" is a {}, not a {}", path(), nameOf(typeid(*this)), nameOf(wanted));
}

Handle<Component> Object::parent() const {
    return parent_;
}

Handle<Component> Object::owner() const {
    Component* ancestor = parent_;
    while (ancestor && ancestor->isSeeThrough_) ancestor = ancestor->parent_;
    return ancestor;
}

void Object::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

bool Object::isUnder(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isUnder(ancestor));
}

bool Object::isOnStage() const {
    return isStage_ || (parent_ && parent_->isOnStage());
}

bool Object::isShownOnStage() const {
    return isShown() && (isStage_ || (parent_ && parent_->isShownOnStage()));
}

void Object::bringToFront() {
    if (parent_) parent_->addChild(*this);
}

void Object::syncStage() {
    const bool onStage = isOnStage();
    // The new state is stored before the callback, so a nested call finds no change and the
    // callback runs once per change.
    if (std::exchange(knowsOfStage_, onStage) == onStage) return;
    guarded([&] { onStage ? enteredStage() : leftStage(); });
}

void Object::setVisible(bool visible) {
    if (std::exchange(isVisible_, visible) != visible) tellParent();
}

// Sets two independent flags, so a later setTouchable or setGreyed can undo half of it.
void Object::setEnabled(bool enabled) {
    isTouchable_ = enabled;
    isGreyed_ = !enabled;
}

bool Object::listensToTouches() const {
    return longPress_ || !onClick.empty() || !onTouchBegin.empty() || !onTouchMove.empty() || !onTouchEnd.empty();
}

void Object::tellParent() {
    if (parent_) parent_->childrenChanged();
}

Tween& Object::tweenPosition(Vec2 position, float seconds) {
    // The steps write the field directly, as setPosition does, so the parent is not told. The
    // lambda holds a plain `this`; naming the object as the tween's owner ties the two together.
    return tweens().value(this, position_, position, seconds, [this](Vec2 value) { position_ = value; });
}

Tween& Object::tweenX(float x, float seconds) {
    return tweens().value(this, position_.x, x, seconds, [this](float value) { position_.x = value; });
}

Tween& Object::tweenY(float y, float seconds) {
    return tweens().value(this, position_.y, y, seconds, [this](float value) { position_.y = value; });
}

Tween& Object::tweenScale(Vec2 scale, float seconds) {
    return tweens().value(this, scale_, scale, seconds, [this](Vec2 value) { scale_ = value; });
}

Tween& Object::tweenRotation(float degrees, float seconds) {
    return tweens().value(this, rotation_, degrees, seconds, [this](float value) { rotation_ = value; });
}

void Object::configure(const Element& element) {
    // The order matters: the position is worked out from the pivot and the size, so both must be
    // known first.
    pivot_ = element.vec2("pivot", pivot_);
    isPivotAnchor_ = element.flag("pivotAnchor", isPivotAnchor_);
    configureSize(element);
    configurePosition(element);
    scale_ = element.vec2("scale", scale_);
    rotation_ = element.number("rotation", rotation_);
    alpha_ = element.number("alpha", alpha_);
    sortingOrder_ = element.integer("order", sortingOrder_);
    // Read ahead of "touchable" and "greyed", which can then override one half: enabled="false"
    // with touchable="true" gives a greyed object that still takes touches.
    if (element.has("enabled")) setEnabled(element.flag("enabled"));
    isTouchable_ = element.flag("touchable", isTouchable_);
    isGreyed_ = element.flag("greyed", isGreyed_);
    isGlowing_ = element.flag("glow", isGlowing_);
    isSolid_ = element.flag("solid", isSolid_);
    isOverlay_ = element.flag("overlay", isOverlay_);
    // Goes through the setter so that the parent hears of a change.
    setVisible(element.flag("visible", isVisible_));
}

void Object::draw(Canvas& canvas) {
    // A scale of 0 on either axis leaves no area to paint.
    if (!isShown() || alpha_ <= 0 || scale_.x == 0 || scale_.y == 0) return;
    canvas.save();
    canvas.transform(transformInParent());
    if (alpha_ < 1) canvas.fade(alpha_);
    if (isGreyed_) canvas.grey();
    if (isGlowing_) canvas.glow();
    guarded([&] { paint(canvas); });
    canvas.restore();
}

Object* Object::hitTestFromParent(Vec2 parentPoint) {
    // Returning before hitTest keeps the touch from everything below this object as well.
    if (!isShown() || !isTouchable_) return nullptr;
    const Affine transform = transformInParent();
    // A flat transform, such as one with a scale of 0, has no inverse to bring the point into
    // local units.
    return transform.isFlat() ? nullptr : hitTest(transform.inverse().apply(parentPoint));
}

Object* Object::hitTest(Vec2 localPoint) {
    const bool isInside = Rect{0, 0, size_.x, size_.y}.contains(localPoint);
    return isInside && (isSolid_ || listensToTouches()) ? this : nullptr;
}

}  // namespace platform::ui
