#include "data/config/GlobalConfigManager.h"
#include "data/config/ShopCfg.h"
#include "data/config/TacticalCfg.h"
#include "meta/ShopManager.h"
#include "support/game/Panels.h"

// A treasure chest opened for gems, showing the first prize of its first tier.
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
