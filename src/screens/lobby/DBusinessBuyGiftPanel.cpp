#include "screens/lobby/DBusinessBuyGiftPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DBusinessBuyGiftPanel);

DBusinessBuyGiftPanel::RenderAwd::RenderAwd(ui::Component&, const ShopCfg::C_s_immbuy_gift&) {
    NOT_BUILT();
}

void DBusinessBuyGiftPanel::RenderAwd::update(const ShopCfg::C_s_immbuy_gift&) {
    NOT_BUILT();
}

void DBusinessBuyGiftPanel::RenderAwd::onClick() {
    NOT_BUILT();
}

void DBusinessBuyGiftPanel::RenderAwd::renderCell(int, ui::Component&) {
    NOT_BUILT();
}

void DBusinessBuyGiftPanel::RenderAwd::onClickCell(ui::Component&) {
    NOT_BUILT();
}

DBusinessBuyGiftPanel::DBusinessBuyGiftPanel() : BasePanel(NAME) {}

void DBusinessBuyGiftPanel::CreateComponents() {
    NOT_BUILT();
}

void DBusinessBuyGiftPanel::OnShowed() {
    NOT_BUILT();
}

void DBusinessBuyGiftPanel::OnHided() {
    NOT_BUILT();
}

std::string DBusinessBuyGiftPanel::provide(int) const {
    NOT_BUILT();
    return {};
}

void DBusinessBuyGiftPanel::renderItem(int, ui::Component&) {
    NOT_BUILT();
}

void DBusinessBuyGiftPanel::onClickItem(ui::Component&) {
    NOT_BUILT();
}

const CfgList<ShopCfg::C_s_immbuy_gift>& DBusinessBuyGiftPanel::packsOfToday() const {
    NOT_BUILT();
    static const CfgList<ShopCfg::C_s_immbuy_gift> none;
    return none;
}

}  // namespace GameWorld::UI::Panel
