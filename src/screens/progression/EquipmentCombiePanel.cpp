#include "screens/progression/EquipmentCombiePanel.h"

#include "data/player/EquipData.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(EquipmentCombiePanel);

void EquipmentCombiePanel::CreateComponents() {
    NOT_BUILT();
}
void EquipmentCombiePanel::OnShowed() {
    NOT_BUILT();
}
void EquipmentCombiePanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}
void EquipmentCombiePanel::refresh() {
    NOT_BUILT();
}
void EquipmentCombiePanel::updateItem() {
    NOT_BUILT();
}
void EquipmentCombiePanel::RenderListItem(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}
void EquipmentCombiePanel::onClickItem(ui::Component& /*cell*/) {
    NOT_BUILT();
}
void EquipmentCombiePanel::onComibeItem(ui::TouchEvent& /*touch*/) {
    NOT_BUILT();
}
void EquipmentCombiePanel::onTab() {
    NOT_BUILT();
}
void EquipmentCombiePanel::onItemNumChange() {
    NOT_BUILT();
}
void EquipmentCombiePanel::onItemDown() {
    NOT_BUILT();
}
void EquipmentCombiePanel::onItemUp() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
