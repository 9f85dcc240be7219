#include "support/game/LobbyScreens.h"

#include "support/game/Lobby.h"

namespace support {

void LobbyScreenTest::start(int gold, int gems, const std::function<void(GameDriver::PlayerData&)>& prepare) {
    game.emplace(DriverOptions{}, [&](GameDriver::PlayerData& player) {
        player.comguide = true;
        player.level = 8;
        player.chapter = 1008;
        player.Money = gold;
        player.Diamonds = gems;
        player.milkSkin = {{1, true}};
        player.milkUsing = 1;
        prepare(player);
    });
    waitForLobby(*game);
}

}  // namespace support
