// An object's size, its place in its parent, and the conversions of points.

#include "platform/ui/Attributes.h"
#include "platform/ui/Root.h"
#include "platform/ui/World.h"

namespace platform::ui {
namespace {

// Both arrays are indexed by axis, 0 for x and 1 for y.
constexpr std::string_view kSizeNames[] = {"w", "h"};
constexpr std::string_view kPositionNames[] = {"x", "y"};

Vec2 readAnchor(const Element& element) {
    const int spot = element.choice(
        "at", {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"});
    // The choices form a 3 by 3 grid read row by row: "right" is number 5, so column 2 and row 1,
    // which gives (1, 0.5).
    return Vec2(spot % 3, spot / 3) / 2.0f;
}

}  // namespace

void Object::setSize(Vec2 size) {
    fits_ = {false, false};
    resize(size);
}

void Object::setWidth(float width) {
    fits_.x = false;
    resize({width, size_.y});
}

void Object::setHeight(float height) {
    fits_.y = false;
    resize({size_.x, height});
}

void Object::setMaxHeight(float height) {
    maxHeight_ = height;
    // Applies a lower maximum at once. A higher one does not by itself bring back height that was
    // cut earlier.
    resize(size_);
}

void Object::resize(Vec2 size) {
    size.y = std::min(size.y, maxHeight_);
    // Stopping when nothing changed also ends the round of calls between a parent and child that
    // react to each other's size.
    if (size == size_) return;
    // Keeps the anchored spot still while the box grows, and so needs the old size_. Anchored at
    // its right edge and without a pivot anchor, a box going from 100 to 140 wide moves by (0 - 1)
    // * 40 = -40.
    if (placement_.isAnchored) position_ += ((isPivotAnchor_ ? pivot_ : Vec2()) - placement_.anchor) * (size - size_);
    size_ = size;
    afterResize();
    tellParent();
}

void Object::fitTo(Vec2 contentSize) {
    resize({fits_.x ? contentSize.x : size_.x, fits_.y ? contentSize.y : size_.y});
}

Rect Object::bounds() const {
    // With a pivot anchor of 0.5, a position of 200 and a width of 100, the left edge is at 150.
    const Vec2 corner = isPivotAnchor_ ? position_ - pivot_ * size_ : position_;
    return {corner.x, corner.y, size_.x, size_.y};
}

void Object::moveCornerTo(Vec2 corner) {
    position_ = isPivotAnchor_ ? corner + pivot_ * size_ : corner;
}

void Object::setPivot(Vec2 pivot, bool asAnchor) {
    // position_ keeps its numbers, so switching the anchor on or off can shift the box.
    pivot_ = pivot;
    isPivotAnchor_ = asAnchor;
}

void Object::setAnchor(Vec2 spot) {
    placement_.isAnchored = true;
    placement_.anchor = placement_.follow = spot;
    placement_.room = room();
    placement_.isInFlow = false;
}

Vec2 Object::room() const {
    if (!parent_) return Root::kDesignSize;
    const Flow& flow = parent_->flow_;
    // An object in the flow has the space inside the padding; one outside it has the parent's full
    // box.
    return placement_.isInFlow ? parent_->size_ - flow.paddingBefore - flow.paddingAfter : parent_->size_;
}

void Object::followRoom() {
    const Vec2 now = room();
    // Only the growth since the last call is applied, which preserves distances in units. When the
    // room goes from 800 to 1000, a follow of 0.5 moves the object by 100 and a stretch of 1
    // widens it by 200.
    const Vec2 growth = now - std::exchange(placement_.room, now);
    position_ += placement_.follow * growth;
    resize(size_ + placement_.stretch * growth);
}

void Object::configureSize(const Element& element) {
    const auto has = [&](std::string_view name) { return element.has(name); };
    // Any of these attributes takes the object out of the row or column. This must come before
    // room(), whose answer depends on it.
    if (std::ranges::any_of(std::array{"pos", "x", "y", "at", "inset"}, has)) placement_.isInFlow = false;
    placement_.room = room();

    const Margins inset = has("inset") ? readMargins(element, "inset") : Margins{};
    Vec2 size = size_;
    for (int axis = 0; axis < 2; ++axis) {
        std::optional<Length> length = readLength(element, "size", kSizeNames[axis], axis);
        // An inset fills the room less its margins: with 20 on both sides of a room of 800, the
        // side is 760. An explicit size wins.
        if (!length && has("inset")) length = Length{1, -inset.before[axis] - inset.after[axis]};
        if (!length) continue;
        fits_[axis] = false;
        placement_.stretch[axis] = length->share;
        size[axis] = placement_.room[axis] * length->share + length->units;
    }
    resize(size);
}

void Object::configurePosition(const Element& element) {
    const bool hasAnchor = element.has("at");
    // Comes before the loop, which reads the anchor.
    if (hasAnchor) setAnchor(readAnchor(element));

    for (int axis = 0; axis < 2; ++axis) {
        std::optional<Length> length = readLength(element, "pos", kPositionNames[axis], axis);
        if (!length && element.has("inset")) {
            // The margins shift an anchored box inward from whichever side it is anchored to.
            const Margins inset = readMargins(element, "inset");
            // With margins of 10 and 30 the shift is 10 at anchor 0, -30 at anchor 1 and -10 at
            // the centre.
            length = Length{0, lerp(inset.before[axis], -inset.after[axis], placement_.anchor[axis])};
            placement_.isAnchored = true;
        }
        if (!length && !hasAnchor) continue;

        const Length shift = length.value_or(Length{});
        placement_.follow[axis] = placement_.anchor[axis] + shift.share;
        position_[axis] = placement_.room[axis] * placement_.follow[axis] + shift.units;
        if (!placement_.isAnchored) continue;
        // Turns the anchored spot into the position of the corner or pivot. In a room of 800, a
        // box 100 wide at "right" with a shift of -20 units gets 780 above and 680 here, so its
        // right edge lies 20 from the room's.
        position_[axis] += ((isPivotAnchor_ ? pivot_[axis] : 0) - placement_.anchor[axis]) * size_[axis];
    }
}

Affine Object::transformInParent() const {
    const Vec2 pivot = pivot_ * size_;
    // The offset and the parent's shift enter here and not in bounds(), so they move what is drawn
    // and touched but not the layout box.
    const Vec2 corner = bounds().min() + offset_ + (parent_ ? parent_->shiftOf(*this) : Vec2());
    // The product below, worked out for no rotation. With a corner at 0, a width of 100, a pivot
    // of 0.5 and a scale of 2, the shift is 50 - 100 = -50, and the box covers -50 to 150.
    if (rotation_ == 0) return {{scale_.x, 0}, {0, scale_.y}, corner + pivot - pivot * scale_};
    return Affine::translation(corner + pivot) * Affine::rotation(rotation_) * Affine::scaling(scale_) *
           Affine::translation(-pivot);
}

Affine Object::transformToRoot() const {
    // The object's own transform applies first and its ancestors' follow. Without a parent, the
    // result is in the units of whatever would hold it.
    return parent_ ? parent_->transformToRoot() * transformInParent() : transformInParent();
}

Vec2 Object::toRoot(Vec2 localPoint) const {
    return transformToRoot().apply(localPoint);
}

Vec2 Object::fromRoot(Vec2 rootPoint) const {
    return transformToRoot().inverse().apply(rootPoint);
}

Vec2 Object::toScreen(Vec2 localPoint) const {
    return root().pointToScreen(toRoot(localPoint));
}

Vec2 Object::fromScreen(Vec2 screenPoint) const {
    return fromRoot(root().pointFromScreen(screenPoint));
}

Vec2 Object::fromWorld(Vec3 worldPoint, const Camera& camera) const {
    return fromScreen(world::project(camera, worldPoint));
}

Rect Object::rootBounds() const {
    return transformToRoot().boundsOf({0, 0, size_.x, size_.y});
}

}  // namespace platform::ui
