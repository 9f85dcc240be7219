// The screens that only a fight shows, over a fight in play rather than over the lobby.
#include "data/config/GlobalConfigManager.h"
#include "data/config/TacticalCfg.h"
#include "platform/core/Failure.h"
#include "support/game/FightStart.h"
#include "support/game/Panels.h"

using namespace GameWorld;

namespace {

platform::Value inAFight(support::GameDriver& game) {
    if (!support::enterPlainStage(game, 1)) platform::fail("The fight never started");
    return true;
}

// The boss panel's capture button and bar wait for a downed boss; the shop and the end screens break into the fight.
[[maybe_unused]] const bool registered = [] {
    for (const char* name :
         {"DFightPanel", "DFightTopPanel", "DFightPerfectPanel", "DFightDevice", "DBossPanel", "DFightShopPanel",
          "DFightShopPanel1", "DFightSuccessPanel", "DFightDefeatPanel", "DFightResultPanel"}) {
        support::registerPanelSetup(name, &inAFight);
    }
    return true;
}();

}  // namespace

PANEL_SETUP(DFlyPanel) {
    inAFight(game);
    return GlobalConfigManager::TacticalCfg()->cfg[1].fly.get();
}
