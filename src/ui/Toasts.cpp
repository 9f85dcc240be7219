#include "ui/Toasts.h"

#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr float kRepeatPause = 0.5f;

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
    play(*t0);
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
