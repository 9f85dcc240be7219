#include "ui/Toasts.h"

#include <algorithm>
#include <vector>

#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr float kRepeatPause = 0.5f;
/// How far a toast moves at a time while it looks for a free band.
constexpr float kSearchStep = 10;

bool crosses(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void collectNeeded(const ui::Object& object, std::vector<Rect>& boxes) {
    if (!object.isShown()) return;
    if (dynamic_cast<const ui::Button*>(&object) || dynamic_cast<const ui::ProgressBar*>(&object)) {
        boxes.push_back(object.rootBounds());
        return;
    }
    if (const auto* component = dynamic_cast<const ui::Component*>(&object)) {
        for (const Handle<ui::Object>& child : component->children()) collectNeeded(*child, boxes);
    }
}

/// The buttons and bars that the player may need while a toast shows: those of the windows from the front modal one
/// on, since a modal window dims what lies behind it.
std::vector<Rect> neededBoxes() {
    const std::vector<Handle<ui::Object>> windows = ui::root().children();
    size_t first = 0;
    for (size_t index = 0; index < windows.size(); ++index) {
        const auto* window = dynamic_cast<const ui::Window*>(windows[index].get());
        if (window && window->isShown() && window->isModal()) first = index;
    }
    std::vector<Rect> boxes;
    for (size_t index = first; index < windows.size(); ++index) {
        if (dynamic_cast<const Toast*>(windows[index].get())) continue;
        collectNeeded(*windows[index], boxes);
    }
    return boxes;
}

}  // namespace

REGISTER_PANEL(DTipCenter);
REGISTER_PANEL(DTipCenter1);
REGISTER_PANEL(DTipTop);
REGISTER_PANEL(DTipTop1);

float Toast::now() const {
    return clocks().time();
}

void Toast::CreateComponents() {
    bind(m_txt, "m_txt");
    bind(t0, "t0");
}

void Toast::showMsg2() {
    if (_content == m_txt->text() && now() < m_next) return;
    m_next = now() + kRepeatPause;
    m_txt->setText(_content);
    keepClear();
    play(*t0);
}

// A message over the button that the player is about to press, or over the bar that they watch, hides what they need.
// It moves to the nearest band of the screen that is clear of them, or stays where it was placed when none is.
void Toast::keepClear() {
    const std::vector<Rect> needed = neededBoxes();
    const float home = y();
    const float lowest = ui::root().size().y - size().y;
    const auto isClear = [&](float top) {
        const Rect box{x(), top, size().x, size().y};
        return std::ranges::none_of(needed, [&](const Rect& other) { return crosses(box, other); });
    };
    for (float shift = 0; shift <= std::max(home, lowest - home); shift += kSearchStep) {
        for (const float top : {home - shift, home + shift}) {
            if (top >= 0 && top <= lowest && isClear(top)) {
                setY(top);
                return;
            }
        }
    }
}

void CentreToast::showMsg(float time, const std::string& content) {
    Toast::showMsg(time, content);
    timers().every(time, this, &CentreToast::hide);
}

void CentreToast::play(ui::Transition& animation) {
    animation.play();
}

void TopToast::play(ui::Transition& animation) {
    animation.play({this, &TopToast::hide});
}

float DTipCenter::now() const {
    return clocks().realTime();
}

}  // namespace GameWorld::UI::Panel
