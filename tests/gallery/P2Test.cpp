/*
 * Takes pictures of the talent screen, the zombie upgrade panel and the side screens of the plots,
 * and checks their layouts. The tests start from one common player and add what their screens
 * need, then wait for the lobby before they open anything. The talents are reached by tapping as a
 * player would; the plot panels are shown directly with the parameter they expect.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "meta/PlaceManager.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/progression/TalentGetPanel.h"
#include "screens/progression/TalentSkillPanel.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/Lobby.h"
#include "support/game/Plots.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

// Builds a player with fixed means and progress, then lets more change it, so what a test sets
// wins over the defaults. The callback is copied into the setup, and an empty one is passed over.
support::GameDriver player(const std::function<void(PlayerData&)>& more = {}) {
    return support::GameDriver({}, [more](PlayerData& player) {
        player.comguide = true;
        player.level = 8;
        player.Money = 24'600;
        player.Diamonds = 120;
        player.chapter = 1008;
        if (more) more(player);
    });
}

// Waits for the lobby itself, so a test can call this straight after making its player. The second
// afterwards lets the new tab finish opening before it is tapped or pictured.
void openTab(support::GameDriver& game, const char* button) {
    support::waitForLobby(game);
    game.tap(DMainPanel::NAME, std::string("m_btns/") + button);
    game.stepSeconds(1);
}

TEST(P2Pictures, TheTalentRoulette) {
    support::GameDriver game = player([](PlayerData& player) {
        // Five talents at different levels, with 4 and 6 missing, so that the wheel shows learned
        // and unlearned ones together.
        player.Talent = {{1, 3}, {2, 2}, {3, 10}, {5, 1}, {7, 4}};
    });
    openTab(game, "n13");
    EXPECT_THAT(support::layoutFaults("TalentSkillPanel"), testing::IsEmpty());
    game.savePicture("talent-roulette");

    game.tap("TalentSkillPanel", "n30");
    // Each tip gets half a second to appear. The next tap follows without closing the last tip.
    game.stepSeconds(0.5f);
    game.savePicture("talent-tip-first-column");
    game.tap("TalentSkillPanel", "n32");
    game.stepSeconds(0.5f);
    game.savePicture("talent-tip-highest");
    game.tap("TalentSkillPanel", "n41");
    game.stepSeconds(0.5f);
    game.savePicture("talent-tip-not-learned");

    game.tap("TalentSkillPanel", "m_lvbtn");
    game.stepSeconds(1);
    game.savePicture("talent-roulette-spinning");
    // The spin is pictured after one second, and the test then waits for the result panel, up to a
    // limit of 4. Without that panel the rest has nothing to check, so the test ends here.
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(TalentGetPanel::NAME); }, 4));
    game.stepSeconds(1.5f);
    EXPECT_THAT(support::layoutFaults(TalentGetPanel::NAME), testing::IsEmpty());
    game.savePicture("talent-risen");
}

TEST(P2Pictures, TheZombieLevelUp) {
    support::GameDriver game = player([](PlayerData& player) {
        support::ownPlot(player, 1, 3, 1, 20);
        player.item[3003] = 7;
        player.item[3004] = 1;
    });
    support::waitForLobby(game);
    PanelMgr::ShowPanel("DPlaceZombieLevelUpPanel", support::stationOf(1));
    game.stepSeconds(1.5f);
    EXPECT_THAT(support::layoutFaults("DPlaceZombieLevelUpPanel"), testing::IsEmpty());
    game.savePicture("zombie-level-tab");

    // Switches the tab inside the open panel. The layout is checked again because the second tab
    // has content of its own under the same panel name.
    game.tap("DPlaceZombieLevelUpPanel", "n11");
    game.stepSeconds(1);
    EXPECT_THAT(support::layoutFaults("DPlaceZombieLevelUpPanel"), testing::IsEmpty());
    game.savePicture("zombie-star-tab");
}

// Shows, settles, checks, saves and hides, in that order. The layout check does not stop the
// function, so a panel with faults still gets its picture and is still hidden before the next one.
// The last step lets the hiding take effect.
void photograph(support::GameDriver& game, const std::string& panel, const Value& param, const std::string& name) {
    PanelMgr::ShowPanel(panel, param);
    game.stepSeconds(1.5f);
    EXPECT_THAT(support::layoutFaults(panel), testing::IsEmpty());
    game.savePicture(name);
    PanelMgr::hide(panel);
    game.step();
}

TEST(P2Pictures, ThePlaceSideScreens) {
    support::GameDriver game = player([](PlayerData& player) {
        support::ownPlot(player, 1, 4);
        support::ownPlot(player, 2, 2);
        // Unlike the two plots above, this one is given with false at the end; its card is the one
        // pictured as still to be planted.
        support::ownPlot(player, 3, 1, 0, 0, false);
    });
    support::waitForLobby(game);
    photograph(game, "DPlaceActivePanel", int{PlaceManager::NewPlotNotice + 1}, "place-new-plot");
    photograph(game, "DPlaceActivePanel", int{PlaceManager::NewSkinNotice + 3}, "place-new-skin");
    photograph(game, "DPlaceCardPanel", support::stationOf(3), "place-card-to-plant");
    // The player has no plot 5, hence the closed card.
    photograph(game, "DPlaceCardPanel", support::stationOf(5), "place-card-closed");
    photograph(game, "DPlaceAttPanel", 1, "place-breakdown-income");
    photograph(game, "DPlaceAttPanel", 2, "place-breakdown-gift");
    photograph(game, "DPlaceLightPanel", 1, "place-light");
    photograph(game, "DPlaceGetStarPanel", std::string("Health:40"), "place-star-bonus");
}

}  // namespace
}  // namespace GameWorld
