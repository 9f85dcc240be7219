#include "screens/lobby/DMain_TacticsTipsPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DMain_TacticsTipsPanel);

DMain_TacticsTipsPanel::DMain_TacticsTipsPanel() : BasePanel(NAME) {}

void DMain_TacticsTipsPanel::CreateComponents() {
    NOT_BUILT();
}

void DMain_TacticsTipsPanel::OnShowed() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
