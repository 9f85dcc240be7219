#include "screens/lobby/DMainTopPanel.h"

#include "platform/ui/Ui.h"
#include "ui/widgets/DTextField.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DMainTopPanel);

DMainTopPanel::DMainTopPanel()
    : BasePanel(NAME, {ID_UpdatePower, ID_UpdateRealLv, ID_UpdateMoney1, ID_UpdateMoney2, ID_UpdateExp2, IDPlayRecPower,
                       ID_UpdateAllData}) {}

void DMainTopPanel::updatePower() {
    NOT_BUILT();
}

void DMainTopPanel::updateLv() {
    NOT_BUILT();
}

void DMainTopPanel::updateMoney1() {
    NOT_BUILT();
}

void DMainTopPanel::updateMoney2() {
    NOT_BUILT();
}

void DMainTopPanel::CreateComponents() {
    NOT_BUILT();
}

void DMainTopPanel::OnShowed() {
    NOT_BUILT();
}

void DMainTopPanel::OnHided() {
    NOT_BUILT();
}

void DMainTopPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

void DMainTopPanel::onTimer() {
    NOT_BUILT();
}

void DMainTopPanel::playCost(int /*cost*/) {
    NOT_BUILT();
}

void DMainTopPanel::onClickPower() {
    NOT_BUILT();
}

void DMainTopPanel::onClickMoney1() {
    NOT_BUILT();
}

void DMainTopPanel::onClickMoney2() {
    NOT_BUILT();
}

void DMainTopPanel::onTouchBegin(ui::TouchEvent& /*event*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
