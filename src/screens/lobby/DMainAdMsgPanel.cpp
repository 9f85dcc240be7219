#include "screens/lobby/DMainAdMsgPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DMainAdMsgPanel);

DMainAdMsgPanel::DMainAdMsgPanel() : BasePanel(NAME) {}

void DMainAdMsgPanel::CreateComponents() {
    NOT_BUILT();
}

void DMainAdMsgPanel::onLeave() {
    NOT_BUILT();
}

void DMainAdMsgPanel::onStay() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
