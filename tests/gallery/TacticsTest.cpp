/*
 * Pictures the tactics panel and one package's detail for the same prepared player. Each test
 * builds its own game, waits for the lobby, opens its panel, lets it settle for a second, then
 * checks the layout and saves the picture.
 */
#include <gmock/gmock.h>

#include "data/player/TactPagData.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr int kFirePack = 5006;
constexpr int kBombPack = 5002;
constexpr int16_t kFuseWire = 3005;

// Returned as a temporary, so the driver is built directly in the caller's variable and is neither
// copied nor moved.
support::GameDriver packer() {
    return support::GameDriver({}, [](PlayerData& player) {
        player.comguide = true;
        player.level = 8;
        player.Money = 2400;
        player.item[kFuseWire] = 3;
        player.item[kFirePack] = 2;
        player.item[kBombPack] = 5;
        player.TaciPags[kFirePack] = makeRef<TactPagData>(kFirePack, 3);
        player.TaciPags[kBombPack] = makeRef<TactPagData>(kBombPack, 10);
        // One slot is filled and two hold -1, while the bomb package is owned but not equipped, so
        // one picture covers these cases.
        player.EquipTaci = {kFirePack, -1, -1};
    });
}

TEST(TacticsPictures, ThePackagesAndTheSlots) {
    support::GameDriver game = packer();
    support::waitForLobby(game);
    support::openPanel(game, "DMainTacticsPanel");
    game.stepSeconds(1);
    EXPECT_THAT(support::layoutFaults("DMainTacticsPanel"), testing::IsEmpty());
    game.savePicture("tactics-packages");
}

TEST(TacticsPictures, APackagesDetail) {
    support::GameDriver game = packer();
    support::waitForLobby(game);
    support::openPanel(game, "DMain_TacticsTipsPanel", kFirePack);
    game.stepSeconds(1);
    EXPECT_THAT(support::layoutFaults("DMain_TacticsTipsPanel"), testing::IsEmpty());
    game.savePicture("tactics-detail");
}

}  // namespace
}  // namespace GameWorld
