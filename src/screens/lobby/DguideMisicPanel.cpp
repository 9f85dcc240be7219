#include "screens/lobby/DguideMisicPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DguideMisicPanel);

DguideMisicPanel::DguideMisicPanel() : BasePanel(NAME) {}

void DguideMisicPanel::CreateComponents() {
    bind(t0, "t0");
}

void DguideMisicPanel::OnShowed() {
    t0->play({.times = ui::Transition::kEndless}, nullptr);
}

}  // namespace GameWorld::UI::Panel
