/*
 * Boots a game on a record adjusted before any screen reads it, then waits for the lobby.
 */
#include "support/game/LobbyScreens.h"

#include "data/player/Ids.h"
#include "support/game/Lobby.h"

namespace support {

void LobbyScreenTest::start(int gold, int gems, const std::function<void(GameDriver::PlayerData&)>& prepare) {
    game.emplace(DriverOptions{}, [&](GameDriver::PlayerData& player) {
        player.comguide = true;
        player.level = 8;
        player.chapter = GameWorld::stageKey(1, 8);
        player.Money = gold;
        player.Diamonds = gems;
        player.milkSkin = {{1, true}};
        player.milkUsing = 1;
        // Runs last, so a test can override the values above. It must hold a function: calling an
        // empty one throws.
        prepare(player);
    });
    waitForLobby(*game);
}

}  // namespace support
