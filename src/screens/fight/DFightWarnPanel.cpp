#include "screens/fight/DFightWarnPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightWarnPanel);

DFightWarnPanel::DFightWarnPanel() : BasePanel(NAME) {}

void DFightWarnPanel::onTimer() {
    NOT_BUILT();
}

void DFightWarnPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightWarnPanel::OnShowed() {
    NOT_BUILT();
}

void DFightWarnPanel::OnHided() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
