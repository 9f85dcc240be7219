#include "screens/fight/DFightShopPanel1.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightShopPanel1);

void DFightShopPanel1::CreateComponents() {
    NOT_BUILT();
}

void DFightShopPanel1::OnShowed() {
    NOT_BUILT();
}

void DFightShopPanel1::OnHided() {
    NOT_BUILT();
}

void DFightShopPanel1::refresh() {
    NOT_BUILT();
}

bool DFightShopPanel1::rollsCell() {
    NOT_BUILT();
    return {};
}

void DFightShopPanel1::RenderListBuyed(int /*index*/, ui::Component& /*slot*/) {
    NOT_BUILT();
}

void DFightShopPanel1::clickItem(ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DFightShopPanel1::OnCanHide() {
    NOT_BUILT();
}

void DFightShopPanel1::showNeed() {
    NOT_BUILT();
}

bool DFightShopPanel1::pausesFight() {
    NOT_BUILT();
    return {};
}

}  // namespace GameWorld::UI::Panel
