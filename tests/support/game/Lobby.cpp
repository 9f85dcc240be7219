/*
 * Waits up to 20 seconds for the menu to show with the world no longer loading; both must hold in
 * the same step.
 */
#include "support/game/Lobby.h"

#include "frame/scenes/GameWorld.h"
#include "screens/lobby/DLoadingPanel.h"
#include "ui/PanelMgr.h"

namespace support {

using namespace GameWorld;

void waitForLobby(GameDriver& game) {
    const bool isThere =
        game.stepUntil([] { return PanelMgr::IsShow("DMainPanel") && !GameWorld::GameWorld::Instance()._loading; }, 20);
    if (!isThere) fail("The lobby never showed");
    // The menu slides in.
    game.stepSeconds(1);
}

}  // namespace support
