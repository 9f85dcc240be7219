/*
 * Shows one offer and sells it. OnShowed turns the parameter into a record, either an in-fight
 * talent or the first aid kit, and fills the labels and the buy button from it. m_index keeps the
 * choice until onBuy passes it to TalentManager.
 */
#include "screens/fight/DFightShopBuyPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "platform/ui/Ui.h"
#include "screens/fight/FightShopScreen.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightShopBuyPanel);

namespace {

constexpr int kFirstAidKit = 1;

}  // namespace

void DFightShopBuyPanel::CreateComponents() {
    bind(m_name, "m_name");
    bind(m_level, "m_level");
    bind(m_des, "m_des");
    bind(m_icon, "m_icon");
    bind(m_buy, "m_buy");
    bind(m_price, "m_buy/title2");
    m_buy->onClick.add(this, &DFightShopBuyPanel::onBuy);
}

void DFightShopBuyPanel::OnShowed() {
    // A parameter that is not an integer counts as 0.
    m_index = _params.isInteger() ? _params.toInt() : 0;
    const FightCfg::C_f_talent* record = nullptr;
    int lv = 1;
    if (m_index != TalentManager::kHealIndex) {
        record = TalentManager::getTalentConfig(m_index);
        int held = 0;
        TalentManager::findTalentValue(m_index, held);
        // The level on offer is the one after the level held: 2 held shows 3, and 0 held shows 1.
        lv = held + 1;
    } else {
        record = FightManager::getTool2Config(kFirstAidKit);
    }
    m_level->setText(GlobalConfigManager::getContent("fight_8", lv));
    if (!record) {
        m_buy->setEnabled(false);
        return;
    }
    m_name->setText(GlobalConfigManager::getContent(record->n));
    m_des->setText(GlobalConfigManager::getContent(record->des));
    m_price->setText(GlobalFunction::numToStr(record->m));
    m_icon->setUrl(EquipManager::getIconPath(IconKind::Fight, record->icon));
    bool discounted = false;
    const int price = FightShopScreen::priceOf(record->m, discounted);
    // Without a fight there is no money to compare, so the button stays off.
    m_buy->setEnabled(DataManager::fight && DataManager::fight->Money2 >= price);
}

void DFightShopBuyPanel::onBuy() {
    // A refused purchase leaves the panel open.
    if (TalentManager::buy(m_index, 0)) hide();
}

}  // namespace GameWorld::UI::Panel
