#include "screens/progression/DEquipRecoverPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DEquipRecoverPanel);

void DEquipRecoverPanel::CreateComponents() {
    NOT_BUILT();
}
void DEquipRecoverPanel::updateItem() {
    NOT_BUILT();
}
void DEquipRecoverPanel::RenderListItem(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}
void DEquipRecoverPanel::onClickItem(ui::Component& /*cell*/) {
    NOT_BUILT();
}
void DEquipRecoverPanel::onConfirm() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
