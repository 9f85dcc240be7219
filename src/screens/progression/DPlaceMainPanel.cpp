#include "screens/progression/DPlaceMainPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

DPlaceMainPanel::DPlaceMainPanel()
    : BasePanel(NAME, {ID_ActiveFruit, ID_PlantFruit, ID_HarvestMoney, ID_HangAwd, ID_CancelLight, ID_ChangeMilkSkin,
                       ID_UpdateAllData, ID_KiwiChange, ID_UseKiwi, ID_PlaceLvUp, ID_PlaceStarUp}) {}

void DPlaceMainPanel::MoneyFly() {
    NOT_BUILT();
}

void DPlaceMainPanel::updateMoney() {
    NOT_BUILT();
}

void DPlaceMainPanel::addCustomer() {
    NOT_BUILT();
}

void DPlaceMainPanel::startWait() {
    NOT_BUILT();
}

void DPlaceMainPanel::moveNext(const Value& /*cur*/) {
    NOT_BUILT();
}

void DPlaceMainPanel::startGetFruit() {
    NOT_BUILT();
}

void DPlaceMainPanel::playMove(int /*index*/, Handle<ui::Image> /*icon*/, PlaceRenderItem& /*from*/) {
    NOT_BUILT();
}

void DPlaceMainPanel::playMove(int /*index*/, const std::string& /*url*/, int /*x*/, int /*y*/, float /*pivotX*/,
                               float /*pivotY*/) {
    NOT_BUILT();
}

void DPlaceMainPanel::updateAllData() {
    NOT_BUILT();
}

void DPlaceMainPanel::refresh() {
    NOT_BUILT();
}

int DPlaceMainPanel::floorCount() {
    NOT_BUILT();
    return 0;
}

void DPlaceMainPanel::CreateComponents() {
    NOT_BUILT();
}

void DPlaceMainPanel::OnShowed() {
    NOT_BUILT();
}

void DPlaceMainPanel::OnHided() {
    NOT_BUILT();
}

void DPlaceMainPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

void DPlaceMainPanel::updatePro() {
    NOT_BUILT();
}

void DPlaceMainPanel::updateIconPos() {
    NOT_BUILT();
}

void DPlaceMainPanel::updateMoneySpeed() {
    NOT_BUILT();
}

void DPlaceMainPanel::updateMilkSkin() {
    NOT_BUILT();
}

void DPlaceMainPanel::updateStar() {
    NOT_BUILT();
}

void DPlaceMainPanel::updateKiwi() {
    NOT_BUILT();
}

void DPlaceMainPanel::scrollLightPos(int /*index*/) {
    NOT_BUILT();
}

void DPlaceMainPanel::cancelLight(int /*index*/) {
    NOT_BUILT();
}

void DPlaceMainPanel::onGift() {
    NOT_BUILT();
}

void DPlaceMainPanel::OnTouchBegin(ui::TouchEvent& /*event*/) {
    NOT_BUILT();
}

void DPlaceMainPanel::RenderListItem(int /*index*/, ui::Component& /*item*/) {
    NOT_BUILT();
}

void DPlaceMainPanel::RenderListItem2(int /*index*/, ui::Component& /*item*/) {
    NOT_BUILT();
}

void DPlaceMainPanel::releaseFloor(int /*floor*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
