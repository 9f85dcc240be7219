#include "screens/fight/DFightShopBuyPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightShopBuyPanel);

void DFightShopBuyPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightShopBuyPanel::OnShowed() {
    NOT_BUILT();
}

void DFightShopBuyPanel::onBuy() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
