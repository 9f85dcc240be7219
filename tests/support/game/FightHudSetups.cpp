// The screens that only a fight shows, over a fight in play rather than over the lobby.
#include "data/config/GlobalConfigManager.h"
#include "data/config/TacticalCfg.h"
#include "fight/run/FightManager.h"
#include "platform/core/Failure.h"
#include "support/game/FightStart.h"
#include "support/game/Panels.h"

using namespace GameWorld;

namespace {

platform::Value inAFight(support::GameDriver& game) {
    if (!support::enterPlainStage(game, 1)) platform::fail("The fight never started");
    return true;
}

// The end of a stage notes the level before its pay; without that the level bar would fill from level 0 and call up
// the level-up over the end screen, though this fight raised nothing.
platform::Value atTheEnd(support::GameDriver& game) {
    inAFight(game);
    FightManager::TempLevel = game.player().level;
    FightManager::TempExp = game.player().exp;
    return true;
}

// The boss panel's capture button and bar wait for a downed boss; the shop and the end screens break into the fight.
[[maybe_unused]] const bool registered = [] {
    for (const char* name : {"DFightPanel", "DFightTopPanel", "DFightPerfectPanel", "DFightDevice", "DBossPanel",
                             "DFightShopPanel", "DFightShopPanel1", "DFightKongTouPanel"}) {
        support::registerPanelSetup(name, &inAFight);
    }
    for (const char* name : {"DFightSuccessPanel", "DFightDefeatPanel", "DFightResultPanel"}) {
        support::registerPanelSetup(name, &atTheEnd);
    }
    return true;
}();

}  // namespace

PANEL_SETUP(DFlyPanel) {
    inAFight(game);
    return GlobalConfigManager::TacticalCfg()->cfg[1].fly.get();
}
