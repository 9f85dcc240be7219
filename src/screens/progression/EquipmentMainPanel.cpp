#include "screens/progression/EquipmentMainPanel.h"

#include "data/player/EquipData.h"
#include "platform/ui/Ui.h"
#include "ui/renders/ModelRender2.h"
#include "ui/widgets/DTextField.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(EquipmentMainPanel);

void EquipmentMainPanel::CreateComponents() {
    NOT_BUILT();
}
void EquipmentMainPanel::OnShowed() {
    NOT_BUILT();
}
void EquipmentMainPanel::OnHided() {
    NOT_BUILT();
}
void EquipmentMainPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

void EquipmentMainPanel::refresh() {
    NOT_BUILT();
}
void EquipmentMainPanel::showList() {
    NOT_BUILT();
}
void EquipmentMainPanel::updateBodyEquip() {
    NOT_BUILT();
}
void EquipmentMainPanel::updateAtt(bool /*counting*/) {
    NOT_BUILT();
}
void EquipmentMainPanel::updateRed() {
    NOT_BUILT();
}

void EquipmentMainPanel::showModel() {
    NOT_BUILT();
}
void EquipmentMainPanel::showModel2(int /*res*/) {
    NOT_BUILT();
}
void EquipmentMainPanel::onModelComplete() {
    NOT_BUILT();
}
void EquipmentMainPanel::changeSort() {
    NOT_BUILT();
}

int EquipmentMainPanel::showIcon(bool /*equipSection*/, int /*rows*/, int top, int /*start*/, int /*end*/,
                                 std::vector<Handle<ui::Component>>& /*icons*/,
                                 std::map<int, Handle<ui::Component>>& /*backgrounds*/) {
    NOT_BUILT();
    return top;
}

Ref<EquipData> EquipmentMainPanel::findGuideEquip() const {
    NOT_BUILT();
    return nullptr;
}

bool EquipmentMainPanel::onEquipSort(const Ref<EquipData>& /*a*/, const Ref<EquipData>& /*b*/) const {
    NOT_BUILT();
    return false;
}

bool EquipmentMainPanel::onItemSort(int16_t /*a*/, int16_t /*b*/) {
    NOT_BUILT();
    return false;
}

void EquipmentMainPanel::startChoice(const Ref<EquipData>& /*equip*/) {
    NOT_BUILT();
}
void EquipmentMainPanel::highlightSlot(int /*slot*/) {
    NOT_BUILT();
}

void EquipmentMainPanel::onClickItem(ui::TouchEvent& /*touch*/) {
    NOT_BUILT();
}
void EquipmentMainPanel::onBodyEquip(ui::TouchEvent& /*touch*/) {
    NOT_BUILT();
}
void EquipmentMainPanel::onWeapClick(ui::TouchEvent& /*touch*/) {
    NOT_BUILT();
}
void EquipmentMainPanel::onMaskClick() {
    NOT_BUILT();
}
void EquipmentMainPanel::onMore() {
    NOT_BUILT();
}
void EquipmentMainPanel::onRecover() {
    NOT_BUILT();
}
void EquipmentMainPanel::onBagUp() {
    NOT_BUILT();
}
void EquipmentMainPanel::onChangeSort() {
    NOT_BUILT();
}
void EquipmentMainPanel::OpenIncomePanelClick() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
