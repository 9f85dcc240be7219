#include "screens/lobby/DBusinessFirstChargePanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DBusinessFirstChargePanel);

DBusinessFirstChargePanel::DBusinessFirstChargePanel() : BasePanel(NAME) {}

void DBusinessFirstChargePanel::CreateComponents() {
    NOT_BUILT();
}

void DBusinessFirstChargePanel::OnShowed() {
    NOT_BUILT();
}

void DBusinessFirstChargePanel::renderAward(int, ui::Component&) {
    NOT_BUILT();
}

void DBusinessFirstChargePanel::onClickAward(ui::Component&) {
    NOT_BUILT();
}

void DBusinessFirstChargePanel::onClickOk() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
