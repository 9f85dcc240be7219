#include "screens/lobby/DCloseUpPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DCloseUpPanel);

void DCloseUpPanel::CreateComponents() {
    BaseTabPanel::CreateComponents();
    NOT_BUILT();
}
void DCloseUpPanel::OnShowed() {
    NOT_BUILT();
}
void DCloseUpPanel::OnHided() {
    NOT_BUILT();
}
void DCloseUpPanel::unlockClose() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
