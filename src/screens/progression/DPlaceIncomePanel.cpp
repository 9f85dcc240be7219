#include "screens/progression/DPlaceIncomePanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DPlaceIncomePanel);

DPlaceIncomePanel::DPlaceIncomePanel() : BasePanel(NAME, {ID_ChangeMilkSkin}) {}

void DPlaceIncomePanel::CreateComponents() {
    NOT_BUILT();
}

void DPlaceIncomePanel::OnShowed() {
    NOT_BUILT();
}

void DPlaceIncomePanel::OnHided() {
    NOT_BUILT();
}

void DPlaceIncomePanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

void DPlaceIncomePanel::update() {
    NOT_BUILT();
}

void DPlaceIncomePanel::onTimer() {
    NOT_BUILT();
}

void DPlaceIncomePanel::onCD() {
    NOT_BUILT();
}

void DPlaceIncomePanel::updateSkin() {
    NOT_BUILT();
}

void DPlaceIncomePanel::RenderListItem(int /*index*/, ui::Component& /*item*/) {
    NOT_BUILT();
}

void DPlaceIncomePanel::onGet() {
    NOT_BUILT();
}

void DPlaceIncomePanel::onGetVideo() {
    NOT_BUILT();
}

void DPlaceIncomePanel::onAtt1() {
    NOT_BUILT();
}

void DPlaceIncomePanel::onAtt2() {
    NOT_BUILT();
}

void DPlaceIncomePanel::onSkin() {
    NOT_BUILT();
}

void DPlaceIncomePanel::onItem(ui::TouchEvent& /*event*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
