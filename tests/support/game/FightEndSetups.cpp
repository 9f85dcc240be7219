#include "data/config/GlobalConfigManager.h"
#include "data/config/TacticalCfg.h"
#include "fight/run/TalentManager.h"
#include "support/game/FightStart.h"
#include "support/game/Items.h"
#include "support/game/Panels.h"

using namespace GameWorld;

using support::kChiliBottle;

// These come between the waves of a fight, over it.
PANEL_SETUP(DFightSupplyPanel) {
    support::enterAFight(game);
    return kChiliBottle;
}

PANEL_SETUP(DFightShopBuyPanel) {
    support::enterAFight(game);
    return TalentManager::kHealIndex;
}

PANEL_SETUP(DFightNewfunctionPanel) {
    support::enterAFight(game);
    const TacticalCfg::C_t_cfg* first = &GlobalConfigManager::TacticalCfg()->cfg[1];
    return first;
}

// Three boosts taken in this fight: shots, health and a rifle.
PANEL_SETUP(DFightBuff) {
    support::enterAFight(game);
    return std::vector<int>{1001, 1002, 1030};
}
