#include "data/config/GlobalConfigManager.h"
#include "data/config/TacticalCfg.h"
#include "fight/run/TalentManager.h"
#include "support/game/Items.h"
#include "support/game/Panels.h"

using namespace GameWorld;

using support::kChiliBottle;

PANEL_SETUP(DFightSupplyPanel) {
    return kChiliBottle;
}

PANEL_SETUP(DFightShopBuyPanel) {
    return TalentManager::kHealIndex;
}

PANEL_SETUP(DFightNewfunctionPanel) {
    const TacticalCfg::C_t_cfg* first = &GlobalConfigManager::TacticalCfg()->cfg[1];
    return first;
}

// Three boosts taken in this fight: shots, health and a rifle.
PANEL_SETUP(DFightBuff) {
    return std::vector<int>{1001, 1002, 1030};
}
