#include "screens/lobby/DShopPanel.h"

#include "platform/ui/Ui.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {

// Registered once its package exists: the table already has its locked row.

DShopPanel::DShopPanel() : BasePanel(NAME, {ID_ShopBoxSuc, ID_ShopBuySuc, ID_ConsumeProductSucced}) {}

void DShopPanel::CreateComponents() {
    NOT_BUILT();
}

void DShopPanel::OnShowed() {
    NOT_BUILT();
}

void DShopPanel::OnHided() {
    NOT_BUILT();
}

void DShopPanel::HandleNotification(int, const Value&) {
    NOT_BUILT();
}

void DShopPanel::updateBox() {
    NOT_BUILT();
}

void DShopPanel::onTimer() {
    NOT_BUILT();
}

void DShopPanel::onStay15s() {
    NOT_BUILT();
}

void DShopPanel::showChestEffects() {
    NOT_BUILT();
}

void DShopPanel::renderMoney(int, ui::Component&) {
    NOT_BUILT();
}

void DShopPanel::renderDiamond(int, ui::Component&) {
    NOT_BUILT();
}

void DShopPanel::onClickBox(ui::TouchEvent&) {
    NOT_BUILT();
}

void DShopPanel::onClickTenBox() {
    NOT_BUILT();
}

void DShopPanel::onClickMoney(ui::Component&) {
    NOT_BUILT();
}

void DShopPanel::onClickDiamond(ui::Component&) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
