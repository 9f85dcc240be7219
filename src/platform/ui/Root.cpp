/*
 * Fits the stage to the screen, finds its windows, and paints and hit-tests them around one modal
 * shade. `updateInterface` refits the root before touches are delivered, so they meet the current
 * layout. `paint` and `hitTest` both ask `frontModalWindow` where the shade lies and walk the same
 * drawing order in opposite directions, so what looks covered also gets no touches.
 * `drawInterface` puts the scene panels under or over the root according to its depth.
 */
#include "platform/ui/Root.h"

#include "platform/host/Screen.h"
#include "platform/render/canvas/Canvas.h"
#include "platform/ui/Graph.h"
#include "platform/ui/ScenePanel.h"
#include "platform/ui/Touches.h"
#include "platform/ui/Window.h"

namespace platform::ui {
namespace {

constexpr Color kShadeColor = Color::rgb(0x1a0f24, 0.68f);

// A window is added before those inside it, and siblings follow in drawing order, which makes the
// list run from back to front.
void collectWindows(const Component& component, std::vector<Handle<Window>>& windows) {
    for (Object* child : component.drawingOrder()) {
        if (auto* window = dynamic_cast<Window*>(child)) windows.emplace_back(window);
        if (const auto* inner = dynamic_cast<Component*>(child)) collectWindows(*inner, windows);
    }
}

}  // namespace

Root& root() {
    static Root& instance = make<Root>();
    return instance;
}

// The shade is no child, so that it never shifts the windows' indexes, but its touches bubble up to the root.
Root::Root() : shade_(make<Graph>()) {
    isStage_ = true;
    shade_.parent_ = this;
    shade_.setName("modal layer");
    shade_.setColor(kShadeColor);
    fitScreen();
}

void Root::setDesignSize(Vec2 size) {
    designSize_ = size;
    fitScreen();
}

float Root::pixelsPerUnit() const {
    // The smaller scale lets the whole design fit. A design of 1080x1920 on a screen of 720x1600
    // gives 0.667 and 0.833; 0.667 wins and the root becomes 1080x2400. The lower limit of one
    // pixel keeps the scale above zero, as other methods divide by it.
    const Vec2 scales = glm::max(screen().size(), Vec2(1)) / designSize_;
    return std::min(scales.x, scales.y);
}

void Root::fitScreen() {
    const Vec2 fitted = glm::round(screen().size() / pixelsPerUnit());
    // Called on each update, so it stops early. A screen that changes in resolution but not in
    // shape also ends here, as only `pixelsPerUnit` differs then.
    if (fitted == size()) return;
    setSize(fitted);
    shade_.setSize(fitted);
    // Windows inside other windows follow the root too.
    for (const Handle<Window>& window : windows()) window->followRoom();
}

// Root units count down from the top, so y is flipped. At a scale of 0.5 on a screen 960 high,
// (100, 200) becomes (50, 860), and `pointFromScreen` leads back.
Vec2 Root::pointToScreen(Vec2 rootPoint) const {
    return {rootPoint.x * pixelsPerUnit(), screen().size().y - rootPoint.y * pixelsPerUnit()};
}

Vec2 Root::pointFromScreen(Vec2 screenPoint) const {
    return Vec2(screenPoint.x, screen().size().y - screenPoint.y) / pixelsPerUnit();
}

Handle<Object> Root::touchTarget() const {
    return touches().target;
}

bool Root::isTouchOnUi() const {
    return touches().isOnUi;
}

Handle<Object> Root::objectAt(Vec2 rootPoint) {
    return hitTestFromParent(rootPoint);
}

bool Root::isModalShade(const Object& object) const {
    return &object == &shade_;
}

std::vector<Handle<Window>> Root::windows() const {
    std::vector<Handle<Window>> found;
    collectWindows(*this, found);
    return found;
}

Handle<Window> Root::backKeyWindow() const {
    Handle<Window> front;
    for (const Handle<Window>& window : windows()) {
        const bool coversCentre = window->rootBounds().contains(size() / 2.0f);
        // Later windows lie further in front, so the last match wins.
        if (window->takesBackKey() && window->isShownOnStage() && coversCentre) front = window;
    }
    return front;
}

// Looks at the root's direct children only. A popup that holds the target stays open.
void Root::closePopupsOutside(const Object& target) {
    for (const Handle<Object>& child : children()) {
        const Handle<Window> window = child.as<Window>();
        if (window && window->isPopup_ && !target.isUnder(*window)) window->hide();
    }
}

// Considers direct children only, and is null when none is modal and shown; then no shade is drawn
// or hit.
const Window* Root::frontModalWindow() const {
    const Window* front = nullptr;
    for (const Object* child : drawingOrder()) {
        const auto* window = dynamic_cast<const Window*>(child);
        if (window && window->isModal() && window->isShown()) front = window;
    }
    return front;
}

void Root::paint(Canvas& canvas) {
    const Window* modal = frontModalWindow();
    for (Object* child : drawingOrder()) {
        // Drawn once, just before the front modal window: in the order A, M1, B, M2 with M1 and M2
        // modal, it covers A, M1 and B.
        if (child == modal) shade_.draw(canvas);
        child->draw(canvas);
    }
}

Object* Root::hitTest(Vec2 localPoint) {
    const Window* modal = frontModalWindow();
    const std::vector<Object*> order = drawingOrder();
    for (auto child = order.rbegin(); child != order.rend(); ++child) {
        if (Object* hit = (*child)->hitTestFromParent(localPoint)) return hit;
        // The modal window and all in front of it have been tried by now. Returning the shade
        // keeps the touch from what lies behind.
        if (*child == modal) return &shade_;
    }
    return nullptr;
}

void updateInterface() {
    root().fitScreen();
    touches().update();
}

void Root::drawOnTop(Object& object) const {
    Canvas& target = canvas();
    target.begin(screen().size(), pixelsPerUnit());
    object.draw(target);
    target.end();
}

void drawInterface() {
    Canvas& target = canvas();
    // Panels in the world always come before the root; those on the screen change sides with the
    // sign of the depth. `ScenePanel::stagesDrawn` reports the same order and must change along
    // with this.
    const bool isRootBehind = root().depth() < 0;
    target.begin(screen().size(), root().pixelsPerUnit());
    ScenePanel::drawThoseInWorld(target);
    if (!isRootBehind) ScenePanel::drawThoseOnScreen(target);
    root().drawAll(target);
    if (isRootBehind) ScenePanel::drawThoseOnScreen(target);
    target.end();
}

}  // namespace platform::ui
