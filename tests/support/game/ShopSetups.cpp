#include "data/config/GlobalConfigManager.h"
#include "data/config/ShopCfg.h"
#include "data/config/TacticalCfg.h"
#include "meta/ShopManager.h"
#include "support/game/Panels.h"
#include "support/game/Shop.h"

namespace {

constexpr int16_t kLegendaryGun = 105;

}  // namespace

const GameWorld::IntList& support::epicSuperChestPrize() {
    using GameWorld::GameScripts::Manager::ShopManager;
    const auto& pool = GameWorld::GlobalConfigManager::ShopCfg()->box->lib[ShopManager::SuperChest][1].list[1].item2;
    for (const GameWorld::IntList& prize : pool.rows()) {
        if (prize[2] == kLegendaryGun) return prize;
    }
    throw std::runtime_error("the super chest gives no legendary gun");
}

// A treasure chest opened for gems, showing the first prize of its first tier once the chest has burst open.
[[maybe_unused]] static const bool chestSettles = support::registerPanelSettle("DBusinessBuyBoxPanel", 3.5f);
PANEL_SETUP(DBusinessBuyBoxPanel) {
    using GameWorld::GameScripts::Manager::ShopManager;
    ShopManager::_shopType = ShopManager::Chest;
    ShopManager::_moneyType = ShopManager::WithGems;
    const auto& tier = GameWorld::GlobalConfigManager::ShopCfg()->box->lib[ShopManager::Chest][1];
    return &tier.list[1].item1[1];
}

// The first package of the table, which a new player may not own yet.
PANEL_SETUP(DMain_TacticsTipsPanel) {
    return GameWorld::GlobalConfigManager::TacticalCfg()->cfg[1].id;
}
