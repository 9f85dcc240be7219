#include "screens/fight/DFightPerfectPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightPerfectPanel);

DFightPerfectPanel::DFightPerfectPanel() : BasePanel(NAME) {}

void DFightPerfectPanel::onTimer() {
    NOT_BUILT();
}

void DFightPerfectPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightPerfectPanel::OnShowed() {
    NOT_BUILT();
}

void DFightPerfectPanel::OnHided() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
