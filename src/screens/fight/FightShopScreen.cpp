#include "screens/fight/FightShopScreen.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

void FightShopScreen::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

void FightShopScreen::CreateComponents() {
    NOT_BUILT();
}

void FightShopScreen::refresh() {
    NOT_BUILT();
}

void FightShopScreen::RenderListItem(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}

void FightShopScreen::onCellShown(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}

void FightShopScreen::updateHp() {
    NOT_BUILT();
}

void FightShopScreen::updateMoney() {
    NOT_BUILT();
}

void FightShopScreen::showTalk() {
    NOT_BUILT();
}

void FightShopScreen::OnPlayBack() {
    NOT_BUILT();
}

void FightShopScreen::showShopkeeper() {
    NOT_BUILT();
}

void FightShopScreen::removeShopkeeper() {
    NOT_BUILT();
}

int FightShopScreen::priceOf(int /*base*/, bool& /*discounted*/) {
    NOT_BUILT();
    return {};
}

const FightCfg::C_f_talent_lib* FightShopScreen::libraryRow() {
    NOT_BUILT();
    return {};
}

void FightShopScreen::continueFight(int /*id*/, bool /*deploymentStarted*/) {
    NOT_BUILT();
}

void FightShopScreen::showRollIcons(int /*id*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
