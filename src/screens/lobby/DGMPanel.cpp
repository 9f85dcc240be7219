#include "screens/lobby/DGMPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DGMPanel);

void DGMPanel::runCommand(const std::string&) {
    NOT_BUILT();
}
void DGMPanel::CreateComponents() {
    NOT_BUILT();
}
void DGMPanel::onClickOk() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
