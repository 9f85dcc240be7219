#include "screens/progression/DExchangeItemPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DExchangeItemPanel);

void DExchangeItemPanel::CreateComponents() {
    NOT_BUILT();
}
void DExchangeItemPanel::OnShowed() {
    NOT_BUILT();
}

int DExchangeItemPanel::chosenCount() const {
    NOT_BUILT();
    return 1;
}

void DExchangeItemPanel::onNumChange() {
    NOT_BUILT();
}
void DExchangeItemPanel::onBuy() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
