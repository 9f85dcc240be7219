#include "screens/progression/DEquipPanel.h"

#include "data/player/EquipData.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DEquipPanel);

void DEquipPanel::CreateComponents() {
    BaseTabPanel::CreateComponents();
    NOT_BUILT();
}

void DEquipPanel::OnShowed() {
    NOT_BUILT();
}
void DEquipPanel::OnHided() {
    NOT_BUILT();
}
void DEquipPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}
void DEquipPanel::updateRed() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
