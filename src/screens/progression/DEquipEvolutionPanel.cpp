#include "screens/progression/DEquipEvolutionPanel.h"

#include "platform/ui/Ui.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DEquipEvolutionPanel);

void DEquipEvolutionPanel::CreateComponents() {
    NOT_BUILT();
}
void DEquipEvolutionPanel::OnShowed() {
    NOT_BUILT();
}
void DEquipEvolutionPanel::OnHided() {
    NOT_BUILT();
}
void DEquipEvolutionPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}
void DEquipEvolutionPanel::updateItem() {
    NOT_BUILT();
}
void DEquipEvolutionPanel::RenderListItem(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}

int DEquipEvolutionPanel::modeOf(const Ref<EquipData>& /*equip*/) const {
    NOT_BUILT();
    return 0;
}

int DEquipEvolutionPanel::chosenCount() const {
    NOT_BUILT();
    return 0;
}

bool DEquipEvolutionPanel::isBusy() const {
    NOT_BUILT();
    return false;
}

void DEquipEvolutionPanel::onClickItem(ui::Component& /*cell*/) {
    NOT_BUILT();
}
void DEquipEvolutionPanel::onIcon(ui::TouchEvent& /*touch*/) {
    NOT_BUILT();
}
void DEquipEvolutionPanel::onFlyEnd() {
    NOT_BUILT();
}
void DEquipEvolutionPanel::onFlyEnd2() {
    NOT_BUILT();
}
void DEquipEvolutionPanel::cancel(int /*slot*/, bool /*fly*/) {
    NOT_BUILT();
}
void DEquipEvolutionPanel::onOk() {
    NOT_BUILT();
}
void DEquipEvolutionPanel::onEnd() {
    NOT_BUILT();
}
void DEquipEvolutionPanel::onClose() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
