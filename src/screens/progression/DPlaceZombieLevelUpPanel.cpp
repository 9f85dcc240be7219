#include "screens/progression/DPlaceZombieLevelUpPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

void DPlaceZombieLevelUpPanel::CreateComponents() {
    NOT_BUILT();
}
void DPlaceZombieLevelUpPanel::OnShowed() {
    NOT_BUILT();
}
void DPlaceZombieLevelUpPanel::OnHided() {
    NOT_BUILT();
}
void DPlaceZombieLevelUpPanel::HandleNotification(int, const Value&) {
    NOT_BUILT();
}
void DPlaceZombieLevelUpPanel::OnLvUpClick() {
    NOT_BUILT();
}
void DPlaceZombieLevelUpPanel::OnPlantingClick() {
    NOT_BUILT();
}
void DPlaceZombieLevelUpPanel::OnC1Change() {
    NOT_BUILT();
}
void DPlaceZombieLevelUpPanel::OnShowItemTips() {
    NOT_BUILT();
}
void DPlaceZombieLevelUpPanel::ShowMod() {
    NOT_BUILT();
}
void DPlaceZombieLevelUpPanel::UpdateShow(bool) {
    NOT_BUILT();
}
void DPlaceZombieLevelUpPanel::UpdateLvUpShow(bool) {
    NOT_BUILT();
}
void DPlaceZombieLevelUpPanel::UpdateStarUpShow(bool) {
    NOT_BUILT();
}
void DPlaceZombieLevelUpPanel::RenderListItem(int, ui::Component&) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
