#include "screens/fight/DFightShopPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightShopPanel);

void DFightShopPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightShopPanel::OnShowed() {
    NOT_BUILT();
}

void DFightShopPanel::OnHided() {
    NOT_BUILT();
}

void DFightShopPanel::refresh() {
    NOT_BUILT();
}

void DFightShopPanel::clickItem(ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DFightShopPanel::onRefresh() {
    NOT_BUILT();
}

void DFightShopPanel::updateRefresh() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
