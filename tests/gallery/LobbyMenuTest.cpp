#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "support/Screens.h"
#include "support/game/Gallery.h"
#include "support/game/GameDriver.h"
#include "support/game/Lobby.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

support::GameDriver returningPlayer() {
    return support::GameDriver({}, [](PlayerData& player) {
        player.comguide = true;
        player.level = 4;
        player.exp = 70;
        player.Money = 128'400;
        player.Diamonds = 350;
        player.power = 18;
        player.power_time = GlobalFunction::nowTime() - 30;
    });
}

TEST(LobbyPictures, TheMainMenuOverTheFightEntry) {
    support::GameDriver game = returningPlayer();
    support::waitForLobby(game);
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::layoutFaults("DMainTopPanel"), testing::IsEmpty());
    EXPECT_THAT(support::layoutFaults("DMainPanel"), testing::IsEmpty());
    game.savePicture("lobby-main-menu");
}

// Both gun collections under way: each entry wears the gun that its blueprint builds. The panel table holds the
// entries back for now, so the picture lets them show.
TEST(LobbyPictures, TheGunCollectionsEntries) {
    support::GameDriver game({}, [](PlayerData& player) {
        player.comguide = true;
        player.chapter = 1007;
        player.chapterStar = {std::vector<int>(7, 3)};
        player._coll = 3;
        player._coll1 = 1;
    });
    support::waitForLobby(game);
    // The first has parts to take, and comes up by itself.
    game.stepSeconds(1);
    PanelMgr::hide("DCollectPanel");
    game.stepSeconds(0.5f);
    game.savePicture("lobby-gun-collections");
}

TEST(LobbyPictures, TheStaminaPurchase) {
    support::GameDriver game = returningPlayer();
    support::waitForLobby(game);
    game.tap("DMainTopPanel", "m_power");
    game.stepSeconds(1);
    EXPECT_THAT(support::layoutFaults("DBuyPowerPanel"), testing::IsEmpty());
    game.savePicture("lobby-stamina-purchase");

    // Bought stamina may pass the cap: the bar shows it as a bonus, not as a count over its maximum.
    game.tap("DBuyPowerPanel", "Btn0");
    ASSERT_GT(game.player().power, GlobalConfigManager::FightCfg2()->power[1]);
    support::Photographer(game).photograph("lobby-stamina-bought", {"DMainTopPanel", "DMainPanel"}, 3);
}

}  // namespace
}  // namespace GameWorld
