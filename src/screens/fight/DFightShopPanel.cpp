/*
 * Stops the fight for a shop visit that ends with one pick. Opening sets ContinueKillManager's
 * timeStep to 0 and pauses the fight, and OnHided sets both back. A paid redraw goes through
 * refresh, which also brings the redraw button in line with the money left.
 */
#include "screens/fight/DFightShopPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "meta/DataManager.h"
#include "platform/ui/Ui.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightShopPanel);

namespace {

/// The price of a redraw: an element of the fight table's `openShop`.
constexpr int kRedrawPrice = 2;

int openShop(int element) {
    return GlobalConfigManager::FightCfg2()->openShop.valueOr(element, 0);
}

}  // namespace

void DFightShopPanel::CreateComponents() {
    FightShopScreen::CreateComponents();
    bind(m_ref, "m_ref");
    m_ref->child("title2").setText(GlobalFunction::numToStr(openShop(kRedrawPrice)));
    m_list->onItemClick.add(this, &DFightShopPanel::clickItem);
    m_ref->onClick.add(this, &DFightShopPanel::onRefresh);
}

void DFightShopPanel::OnShowed() {
    FightManager::WaveNode(FightManager::kNodeShop1);
    ContinueKillManager::Instance().timeStep = 0;
    FightManager::RemoveCarMonster();
    FightManager::pause(true);
    showShop();
    closeIfEmpty();
}

// Virtual, so a refresh called from the base class updates the button too.
void DFightShopPanel::refresh() {
    FightShopScreen::refresh();
    updateRefresh();
}

void DFightShopPanel::updateRefresh() {
    const int money2 = DataManager::fight ? DataManager::fight->Money2 : 0;
    m_ref->setEnabled(money2 >= openShop(kRedrawPrice));
}

void DFightShopPanel::onRefresh() {
    const int price = openShop(kRedrawPrice);
    // Checked again at the click, since the button's state dates from the last refresh.
    if (!DataManager::fight || DataManager::fight->Money2 < price) return;
    // Pays before the refresh, so that updateRefresh compares the money left: with 50 held and a
    // price of 30, 20 remain and the button goes off.
    FightManager::updateMoney2(-price, true);
    refresh();
    closeIfEmpty();
}

void DFightShopPanel::clickItem(ui::Component& cell) {
    // Cells without an integer key carry no offer.
    if (!cell._key.isInteger() || !_canBuy) return;
    const int id = cell._key.toInt();
    TalentManager::buy(id, 0);
    FightManager::WaveNode(FightManager::kNodeShop2);
    hide();
    continueFight(id, FightManager::isDeployOpen());
}

void DFightShopPanel::OnHided() {
    ContinueKillManager::Instance().timeStep = 1;
    NotificationIDsMgr::send(ID_TopBubbles, false);
    removeShopkeeper();
    FightManager::pause(false);
    closeForTheGuns();
}

}  // namespace GameWorld::UI::Panel
