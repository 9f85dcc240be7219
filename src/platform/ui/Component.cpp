/*
 * Keeps an ordered list of children and carries lookups, painting, touches and stage changes down
 * to them. Name lookups start from `lookupScope`, which widens the search to unnamed containers
 * and content. Changes to the list run through `addChildAt` and `detach`, which keep `children_`
 * and the child's `parent_` in step and report to `childrenChanged`. Painting and hit testing
 * share `drawingOrder`, one from the back and the other from the front.
 */
#include "platform/ui/Component.h"

#include "platform/render/canvas/Canvas.h"
#include "platform/ui/Attributes.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Package.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/Transition.h"

namespace platform::ui {
namespace {

// Badges and shadows reach beyond a child's box, so it is drawn while it is this near the view.
constexpr float kOverhang = 200;

// Grows the box on all sides before the test: one at x 0 with a width of 100 is tested from -200
// to 300.
bool isNearView(const Canvas& canvas, Rect box) {
    return canvas.isVisible(
        {box.x - kOverhang, box.y - kOverhang, box.width + 2 * kOverhang, box.height + 2 * kOverhang});
}

}  // namespace

Component::Component() = default;
// Defined here because deleting through the `unique_ptr` members needs the complete types of
// controllers, transitions and the scroll pane.
Component::~Component() = default;

std::vector<const Component*> Component::lookupScope() const {
    std::vector<const Component*> scope{this};
    // The list grows while it is walked, which gives a breadth-first order. It has to go by index,
    // since `push_back` may move the elements.
    for (size_t i = 0; i < scope.size(); ++i) {
        for (const Object* child : scope[i]->children_) {
            const auto* inner = dynamic_cast<const Component*>(child);
            if (inner && (inner->isSeeThrough_ || scope[i]->isContent(*inner))) scope.push_back(inner);
        }
    }
    return scope;
}

Object* Component::childNamed(std::string_view name) const {
    // Unnamed containers have an empty name too, and an empty search must not find one of them.
    if (name.empty()) return nullptr;
    for (const Component* component : lookupScope()) {
        const auto found = std::ranges::find(component->children_, name, &Object::name);
        if (found != component->children_.end()) return *found;
    }
    return nullptr;
}

// Resolves one name per call: "row/title" finds "row" in this scope and asks it for "title". A
// step that is missing or not a component ends in null.
Object* Component::lookUp(std::string_view path) const {
    const size_t slash = path.find('/');
    Object* first = childNamed(path.substr(0, slash));
    if (slash == std::string_view::npos) return first;
    const auto* inner = dynamic_cast<Component*>(first);
    return inner ? inner->lookUp(path.substr(slash + 1)) : nullptr;
}

Object& Component::requireChild(std::string_view path) const {
    if (Object* found = lookUp(path)) return *found;
    fail("\"{}\" has no child \"{}\"", this->path(), path);
}

template <class Part>
Part* Component::findPart(std::string_view path, std::vector<std::unique_ptr<Part>> Component::*parts) const {
    // The last slash parts the holder from the name, so "a/b/c1" looks for "c1" in the child
    // "a/b". The nested call gets a name without a slash and goes straight to the search.
    if (const size_t slash = path.rfind('/'); slash != std::string_view::npos) {
        const Handle<Component> holder = findChild<Component>(path.substr(0, slash));
        return holder ? holder->findPart(path.substr(slash + 1), parts) : nullptr;
    }
    for (const Component* component : lookupScope()) {
        for (const auto& part : component->*parts) {
            if (part->name() == path) return part.get();
        }
    }
    return nullptr;
}

Handle<Controller> Component::findController(std::string_view path) const {
    return findPart(path, &Component::controllers_);
}

Controller& Component::controller(std::string_view path) const {
    if (const Handle<Controller> found = findController(path)) return *found;
    fail("\"{}\" has no controller \"{}\"", this->path(), path);
}

Controller& Component::firstController() const {
    for (const Component* component : lookupScope()) {
        for (const auto& controller : component->controllers_) {
            // Skips the controller that each button adds for its selection, so that the first one
            // from the design is found.
            if (controller->name() != Controller::kSelection) return *controller;
        }
    }
    fail("\"{}\" has no controller", path());
}

// The returned reference stays valid when more are added, since the vector holds pointers.
// `Button` keeps such a reference for its whole life.
Controller& Component::addController(std::string name, int pageCount) {
    return *controllers_.emplace_back(std::make_unique<Controller>(std::move(name), pageCount));
}

Handle<Transition> Component::findTransition(std::string_view path) const {
    return findPart(path, &Component::transitions_);
}

Transition& Component::transition(std::string_view path) const {
    if (const Handle<Transition> found = findTransition(path)) return *found;
    fail("\"{}\" has no transition \"{}\"", this->path(), path);
}

Object& Component::childAt(int index) const {
    if (index < 0 || index >= childCount()) fail("\"{}\" has no child at {} of {}", path(), index, childCount());
    return *children_[index];
}

int Component::indexOf(const Object& child) const {
    const auto found = std::ranges::find(children_, &child);
    return found != children_.end() ? static_cast<int>(found - children_.begin()) : -1;
}

std::vector<Handle<Object>> Component::children() const {
    return {children_.begin(), children_.end()};
}

std::vector<Object*> Component::drawingOrder() const {
    std::vector<Object*> order = children_;
    if (!std::ranges::is_sorted(order, {}, &Object::sortingOrder)) {
        // The sort must be stable: children with equal sorting order keep their order in the list,
        // with later ones on top.
        std::ranges::stable_sort(order, {}, &Object::sortingOrder);
    }
    return order;
}

void Component::addChild(Object& child) {
    addChildAt(child, childCount());
}

void Component::addChildAt(Object& child, int index) {
    if (!isAlive() || child.isDisposing_) fail("Added \"{}\" to \"{}\" after disposal", child.path(), path());
    // A cycle in the parent chain would make walks up to the root endless.
    if (isUnder(child)) fail("\"{}\" cannot be put inside itself", child.path());

    if (child.parent_ == this) {
        // The child leaves the list before the index is clamped. Moving A to 2 in A, B, C gives B,
        // C, A, and so does 3, which `addChild` passes.
        std::erase(children_, &child);
    } else if (child.parent_) {
        child.parent_->detach(child);
    }
    children_.insert(children_.begin() + std::clamp(index, 0, childCount()), &child);
    child.parent_ = this;
    // An item is designed for the whole screen and adapts to its first parent; later moves leave it as it is.
    if (!std::exchange(child.placement_.hasHadParent, true)) child.followRoom();
    child.placement_.room = child.room();
    childrenChanged();
    // `detach` does not tell the child about the stage, so only the final state is compared here.
    // A move between two parents on the stage therefore causes no leaving and entering.
    if (child.knowsOfStage_ != isOnStage()) child.syncStage();
}

void Component::detach(Object& child) {
    std::erase(children_, &child);
    child.parent_ = nullptr;
    childRemoved(child);
    childrenChanged();
}

void Component::removeChild(Object& child) {
    if (child.parent_ != this) return;
    detach(child);
    child.syncStage();
}

void Component::syncStage() {
    // Walks over a copy made of handles, because a child's reaction may change the list or dispose
    // of a sibling, whose handle is then empty.
    for (const Handle<Object>& child : children()) {
        if (child) child->syncStage();
    }
    Object::syncStage();
}

void Component::enteredStage() {
    for (const auto& transition : transitions_) transition->autoPlay();
}

void Component::leftStage() {
    for (const auto& transition : transitions_) transition->stop();
}

void Component::beforeDispose() {
    // Each removal below reports `childrenChanged`; the hold is not lowered again, so that a
    // component on its way out is not arranged.
    ++layoutHolds_;
    while (!children_.empty()) {
        // Reads the last child anew each round, so the loop also copes with children that change
        // the list while they go.
        Object& child = *children_.back();
        removeChild(child);
        child.dispose();
    }
    for (const auto& controller : controllers_) controller->retire();
    for (const auto& transition : transitions_) transition->retire();
    if (scrollPane_) scrollPane_->retire();
}

ScrollPane& Component::scrollPane() const {
    if (!scrollPane_) fail("\"{}\" does not scroll", path());
    return *scrollPane_;
}

std::string Component::text() const {
    const Object* title = childNamed("title");
    return title ? title->text() : std::string();
}

void Component::setText(std::string text) {
    if (Object* title = childNamed("title")) title->setText(std::move(text));
}

void Component::setIcon(std::string_view url) {
    Object* icon = childNamed("icon");
    if (!icon) icon = childNamed("Icon");
    if (icon) icon->setIcon(url);
}

// May run more than once on the same component, as the builder does with two halves of the
// attributes. Tint and clipping therefore fall back to their present values, and a scroll pane is
// made only once.
void Component::configure(const Element& element) {
    if (const std::string* url = element.find("background")) {
        background_ = &itemAt(*url).picture();
        isSolid_ = true;
    }
    if (element.has("scroll") && !scrollPane_) {
        const int way = element.choice("scroll", {"none", "horizontal", "vertical", "both"});
        // Horizontal is 1, vertical 2 and both 3, so odd values scroll along x and values from 2
        // up along y.
        const glm::bvec2 axes{way % 2 == 1, way >= 2};
        if (way != 0) scrollPane_ = std::make_unique<ScrollPane>(*this, axes, element.flag("paged"));
        isSolid_ = isSolid_ || scrolls();
    }
    tint_ = readColor(element, "tint", tint_);
    clips_ = element.flag("clip", clips_);
    configureFlow(element);
    Object::configure(element);
    if (element.has("text")) setText(readText(element, "text"));
    if (const std::string* url = element.find("icon")) setIcon(*url);
}

Vec2 Component::shiftOf(const Object&) const {
    // Scrolling by 30 along y shows the children 30 units further up, hence the minus.
    return scrollPane_ ? -scrollPane_->shown_ : Vec2();
}

void Component::paint(Canvas& canvas) {
    const Rect box{0, 0, width(), height()};
    if (background_) {
        // The tint is confined to the background; the children are drawn after it is restored.
        canvas.save();
        canvas.tint(tint_);
        canvas.drawPicture(*background_, box);
        canvas.restore();
    }
    if (clips()) canvas.clip(box);
    for (Object* child : drawingOrder()) {
        // A child without a box gives nothing to test against the view, yet it may still draw
        // something, so it is not skipped.
        const bool isBoxless = child->width() == 0 || child->height() == 0;
        if (scrollPane_ && !isBoxless) {
            const Rect seen = child->transformInParent().boundsOf({0, 0, child->width(), child->height()});
            if (!isNearView(canvas, seen)) continue;
        }
        child->draw(canvas);
    }
}

Object* Component::hitTest(Vec2 localPoint) {
    // What is cut off cannot be hit, even where a child reaches beyond the box.
    if (clips() && !Rect{0, 0, width(), height()}.contains(localPoint)) return nullptr;
    const std::vector<Object*> order = drawingOrder();
    // Goes from front to back, so the child drawn on top gets the touch. The component itself is
    // tried only when no child is hit.
    for (auto child = order.rbegin(); child != order.rend(); ++child) {
        if (Object* hit = (*child)->hitTestFromParent(localPoint)) return hit;
    }
    return Object::hitTest(localPoint);
}

void Component::handleTouch(TouchEvent& touch) {
    if (scrollPane_) scrollPane_->handleTouch(touch);
}

}  // namespace platform::ui
