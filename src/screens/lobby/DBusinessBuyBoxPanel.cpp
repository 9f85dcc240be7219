#include "screens/lobby/DBusinessBuyBoxPanel.h"

#include "platform/ui/Ui.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DBusinessBuyBoxPanel);

DBusinessBuyBoxPanel::DBusinessBuyBoxPanel() : BasePanel(NAME) {}

void DBusinessBuyBoxPanel::CreateComponents() {
    NOT_BUILT();
}

void DBusinessBuyBoxPanel::OnShowed() {
    NOT_BUILT();
}

void DBusinessBuyBoxPanel::OnHided() {
    NOT_BUILT();
}

void DBusinessBuyBoxPanel::update(const IntList&) {
    NOT_BUILT();
}

void DBusinessBuyBoxPanel::showTen(const AwardRows&) {
    NOT_BUILT();
}

void DBusinessBuyBoxPanel::changeMode() {
    NOT_BUILT();
}

void DBusinessBuyBoxPanel::showGrid() {
    NOT_BUILT();
}

void DBusinessBuyBoxPanel::showBurst() {
    NOT_BUILT();
}

void DBusinessBuyBoxPanel::onTransitionEnd() {
    NOT_BUILT();
}

void DBusinessBuyBoxPanel::onClickBuy() {
    NOT_BUILT();
}

void DBusinessBuyBoxPanel::onClickCell(ui::TouchEvent&) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
