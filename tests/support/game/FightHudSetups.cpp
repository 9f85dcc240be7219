// The screens that only a fight shows, over a fight in play rather than over the lobby.
#include "data/config/GlobalConfigManager.h"
#include "data/config/TacticalCfg.h"
#include "platform/core/Failure.h"
#include "support/game/FightStart.h"
#include "support/game/Panels.h"

using namespace GameWorld;

namespace {

void inAFight(support::GameDriver& game) {
    if (!support::enterPlainStage(game, 1)) platform::fail("The fight never started");
}

}  // namespace

PANEL_SETUP(DFightPanel) {
    inAFight(game);
    return true;
}

PANEL_SETUP(DFightTopPanel) {
    inAFight(game);
    return true;
}

PANEL_SETUP(DFightPerfectPanel) {
    inAFight(game);
    return true;
}

PANEL_SETUP(DFightDevice) {
    inAFight(game);
    return true;
}

PANEL_SETUP(DFlyPanel) {
    inAFight(game);
    return GlobalConfigManager::TacticalCfg()->cfg[1].fly.get();
}

// Its capture button and bar wait for a downed boss.
PANEL_SETUP(DBossPanel) {
    inAFight(game);
    return 5000;
}

// The screens between waves and at the end, over the fight that they break into.
PANEL_SETUP(DFightShopPanel) {
    inAFight(game);
    return true;
}

PANEL_SETUP(DFightShopPanel1) {
    inAFight(game);
    return true;
}

PANEL_SETUP(DFightSuccessPanel) {
    inAFight(game);
    return true;
}

PANEL_SETUP(DFightDefeatPanel) {
    inAFight(game);
    return true;
}

PANEL_SETUP(DFightResultPanel) {
    inAFight(game);
    return true;
}
