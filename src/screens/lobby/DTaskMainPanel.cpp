#include "screens/lobby/DTaskMainPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DTaskMainPanel);

DTaskMainPanel::DTaskMainPanel() : BaseTabPanel(NAME, {ID_UpdateTaskAward, ID_UpdateDailyAward}) {}

void DTaskMainPanel::CreateComponents() {
    BaseTabPanel::CreateComponents();
    NOT_BUILT();
}
void DTaskMainPanel::OnShowed() {
    NOT_BUILT();
}
void DTaskMainPanel::OnHided() {
    NOT_BUILT();
}
void DTaskMainPanel::HandleNotification(int, const Value&) {
    NOT_BUILT();
}
void DTaskMainPanel::updateRed() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
