/*
 * Reaches each plot screen through the lobby by touch and checks what its buttons do to the
 * player's data. The fixture's start() prepares the player, opens the orchard tab and waits until
 * its floors exist; only then can station() find a plot to tap. From there a test opens one
 * screen, gives it time to settle, touches its buttons and reads the plot, the purse or the items.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "meta/PlaceManager.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/progression/DPlaceCardPanel.h"
#include "screens/progression/DPlaceLightPanel.h"
#include "screens/progression/DPlaceMainPanel.h"
#include "screens/progression/DPlaceMilkPanel.h"
#include "screens/progression/DPlaceZombieLevelUpPanel.h"
#include "screens/progression/DplaceAttGetPanel.h"
#include "screens/progression/DplaceEatPanel.h"
#include "screens/progression/PlaceRender.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyScreens.h"
#include "support/game/NotificationLog.h"
#include "support/game/Plots.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

// The plot screens as a player reaches them: the place tab of the main menu, then a station of its first floor.
class PlaceTouches : public support::LobbyScreenTest {
protected:
    // Takes the place of the base's start() and calls it first. The 100 is the player's diamonds,
    // from which the test of the variation fruit counts its price.
    void start(const std::function<void(PlayerData&)>& prepare) {
        LobbyScreenTest::start(50'000, 100, prepare);
        game->tap(DMainPanel::NAME, "m_btns/n11");
        ASSERT_TRUE(game->stepUntil(
            [] {
                // The handle can be empty before the panel is first made, so it is tested before
                // anything is read through it. The floors come last, as station() depends on them.
                const Handle<DPlaceMainPanel> place = PanelMgr::GetPanel<DPlaceMainPanel>();
                return place && place->isReady() && place->isShowing() && place->_render;
            },
            5));
        game->stepSeconds(1);
    }

    // Turns a plot number counted from one into floor and side, two to a floor: plot 3 gives floor
    // 1, item 0. A number outside the list makes at() throw.
    static PlaceRenderItem& station(int plot) {
        const auto& floors = *PanelMgr::GetPanel<DPlaceMainPanel>()->_render;
        return *floors.at((plot - 1) / 2)->_item.at((plot - 1) % 2);
    }
};

TEST_F(PlaceTouches, ItsZombieGainsALevelAndAStar) {
    start([](PlayerData& player) {
        // Level 2 without a star, so that both gains can be told from the starting values.
        support::ownPlot(player, 1, 2, 0, 20);
        player.item[3003] = 10;
    });
    game->tap(*station(1)._btn);
    ASSERT_TRUE(game->stepUntil([] { return PanelMgr::IsShow(DPlaceZombieLevelUpPanel::NAME); }, 1));
    game->stepSeconds(1);
    // Held across the taps, so both checks read the entry that the screen changes.
    const Ref<FruitsData> plot = game->player().fruitsData.at(1);
    game->tap(DPlaceZombieLevelUpPanel::NAME, "n12");
    game->stepSeconds(2);
    EXPECT_EQ(plot->lv, 3);
    // Switches the panel from levels to stars. The same button n12 then buys a star, so the step
    // in between is needed for the switch to take effect.
    game->tap(DPlaceZombieLevelUpPanel::NAME, "n11");
    game->step();
    game->tap(DPlaceZombieLevelUpPanel::NAME, "n12");
    game->stepSeconds(1);
    EXPECT_EQ(plot->star, 1);
}

TEST_F(PlaceTouches, ThePlotCardPlantsItsPlot) {
    // The last argument leaves the plot unplanted, and the station's button then opens the plot
    // card instead of the level-up screen.
    start([](PlayerData& player) { support::ownPlot(player, 1, 1, 0, 0, false); });
    game->tap(*station(1)._btn);
    ASSERT_TRUE(game->stepUntil([] { return PanelMgr::IsShow(DPlaceCardPanel::NAME); }, 1));
    game->stepSeconds(1);
    game->tap(DPlaceCardPanel::NAME, "m_change");
    game->stepSeconds(0.5f);
    // Planting closes the card by itself.
    EXPECT_FALSE(PanelMgr::IsShow(DPlaceCardPanel::NAME));
    EXPECT_GT(game->player().fruitsData.at(1)->time, 0);
}

TEST_F(PlaceTouches, AVariationFruitIsEaten) {
    start([](PlayerData& player) { support::ownPlot(player, 1)->kiwitype = Growth::VariationFruit; });
    game->tap(*station(1).kiwi_icon);
    ASSERT_TRUE(game->stepUntil([] { return PanelMgr::IsShow(DplaceEatPanel::NAME); }, 1));
    game->stepSeconds(1);
    game->tap(DplaceEatPanel::NAME, "n20");
    game->stepSeconds(1);
    EXPECT_EQ(game->player().fruitsData.at(1)->kiwitype, 0);
    // Eating costs 20 of the 100 diamonds given at the start.
    EXPECT_EQ(game->player().Diamonds, 80);
    EXPECT_TRUE(PanelMgr::IsShow(DplaceAttGetPanel::NAME));
    EXPECT_FALSE(game->player().FruitAtts.empty());
}

TEST_F(PlaceTouches, ASkinIsUnlockedAndUsed) {
    start([](PlayerData& player) {
        support::ownPlot(player, 1);
        // Exactly the price of the second look, so the count falls to zero when it is unlocked.
        player.item[6002] = 10;
    });
    game->tap(DPlaceMainPanel::NAME, "m_milk/n13");
    ASSERT_TRUE(game->stepUntil([] { return PanelMgr::IsShow(DPlaceMilkPanel::NAME); }, 1));
    game->stepSeconds(1);
    game->tap(DPlaceMilkPanel::NAME, "n50/1");
    game->step();
    // One touch both unlocks the look and puts it on.
    game->tap(DPlaceMilkPanel::NAME, "n51");
    game->stepSeconds(0.5f);
    EXPECT_EQ(game->player().milkUsing, 2);
    EXPECT_EQ(game->player().item[6002], 0);
    // Unlocking brings up a panel of its own, which has to go before the list beneath can be
    // touched again.
    PanelMgr::hide("DPlaceActivePanel");
    game->step();
    game->tap(DPlaceMilkPanel::NAME, "n50/0");
    game->step();
    game->tap(DPlaceMilkPanel::NAME, "n51");
    game->step();
    // The first look is already owned, so the same button only changes back to it.
    EXPECT_EQ(game->player().milkUsing, 1);
}

TEST_F(PlaceTouches, APlotsLightIsReachedFromItsLevelUpScreen) {
    start([](PlayerData& player) { support::ownPlot(player, 2, 3, 1); });
    // Taken before the light screen opens. It refers to the log's own list, so messages sent later
    // appear in it.
    std::vector<Value>& cancelled = support::NotificationLog::of(NotificationIDs::ID_CancelLight);
    game->tap(*station(2)._btn);
    ASSERT_TRUE(game->stepUntil([] { return PanelMgr::IsShow(DPlaceZombieLevelUpPanel::NAME); }, 1));
    game->stepSeconds(1);
    game->tap(DPlaceZombieLevelUpPanel::NAME, "m_light");
    ASSERT_TRUE(game->stepUntil([] { return PanelMgr::IsShow(DPlaceLightPanel::NAME); }, 1));
    game->stepSeconds(0.5f);
    EXPECT_THAT(support::visibleTexts(DPlaceLightPanel::NAME),
                testing::Contains(GlobalConfigManager::getContent("place_13", game->player().fruitsData.at(2)->light)));
    game->tap(DPlaceLightPanel::NAME, "m_close");
    ASSERT_TRUE(game->stepUntil([] { return !PanelMgr::IsShow(DPlaceLightPanel::NAME); }, 1));
    // Closing the light screen sends the message once, with the plot's number. A second one would
    // fail here too.
    EXPECT_THAT(cancelled, testing::ElementsAre(Value(2)));
    EXPECT_TRUE(PanelMgr::IsShow(DPlaceZombieLevelUpPanel::NAME));
}

}  // namespace
}  // namespace GameWorld
