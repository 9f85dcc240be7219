#include "screens/lobby/DMainTacticsPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

// Registered once its package exists: the table already has its locked row.

DMainTacticsPanel::Render::Render(ui::Component&, int) {
    NOT_BUILT();
}

void DMainTacticsPanel::Render::update() {
    NOT_BUILT();
}

void DMainTacticsPanel::Render::onClickTips() {
    NOT_BUILT();
}

void DMainTacticsPanel::Render::onClickLevel() {
    NOT_BUILT();
}

void DMainTacticsPanel::Render::onClickBuy() {
    NOT_BUILT();
}

void DMainTacticsPanel::Render::onClickEquip() {
    NOT_BUILT();
}

void DMainTacticsPanel::Render::showLock() {
    NOT_BUILT();
}

DMainTacticsPanel::DMainTacticsPanel()
    : BasePanel(NAME, {ID_UpdateTactical, ID_TacticalLevelSucceed, ID_UpdateTacticalEquip}) {}

void DMainTacticsPanel::CreateComponents() {
    NOT_BUILT();
}

void DMainTacticsPanel::OnShowed() {
    NOT_BUILT();
}

void DMainTacticsPanel::HandleNotification(int, const Value&) {
    NOT_BUILT();
}

void DMainTacticsPanel::updateEquip() {
    NOT_BUILT();
}

void DMainTacticsPanel::renderRow(int, ui::Component&) {
    NOT_BUILT();
}

void DMainTacticsPanel::onClickUnEquip(ui::TouchEvent&) {
    NOT_BUILT();
}

void DMainTacticsPanel::updateRows() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
