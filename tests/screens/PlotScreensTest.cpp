#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PlaceCfg.h"
#include "platform/ui/Ui.h"
#include "screens/progression/DPlaceGetStarPanel.h"
#include "screens/progression/DPlaceZombieLevelUpPanel.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/Lobby.h"
#include "support/game/Plots.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using testing::Contains;

constexpr const char* kScreen = DPlaceZombieLevelUpPanel::NAME;

class PlotScreens : public testing::Test {
protected:
    void start(const std::function<void(PlayerData&)>& prepare) {
        game.emplace(support::DriverOptions{}, [prepare](PlayerData& player) {
            player.comguide = true;
            player.level = 8;
            player.chapter = 1008;
            player.Money = 50'000;
            prepare(player);
        });
        support::waitForLobby(*game);
    }
    void openPlot(int plot) {
        PanelMgr::ShowPanel(kScreen, support::stationOf(plot));
        game->stepSeconds(1);
    }

    static DPlaceZombieLevelUpPanel& screen() { return *PanelMgr::GetPanel<DPlaceZombieLevelUpPanel>(); }
    static const PlaceCfg::C_p_fruits& plot1() { return GlobalConfigManager::PlaceCfg2()->fruits[1]; }

    std::optional<support::GameDriver> game;
};

TEST_F(PlotScreens, TheZombieGainsALevelAndAStar) {
    start([](PlayerData& player) {
        support::ownPlot(player, 1, 2, 0, 20);
        player.item[3003] = 10;
        player.item[3004] = 2;
    });
    openPlot(1);
    Ref<FruitsData> plot = game->player().fruitsData.at(1);

    game->tap(kScreen, "n12");
    game->stepSeconds(2);
    EXPECT_EQ(plot->lv, 3);
    EXPECT_EQ(game->player().item[3003], 8);
    EXPECT_EQ(game->player().Money, 50'000 - plot1().lv_up[2].needmoney[2]);
    EXPECT_EQ(screen().m_lvBar->value(), 3);
    // Level 3 unlocks the second bonus, which is shown unlocked once its animation is over.
    EXPECT_EQ(screen().m_list->itemAt(1).controller("c1").page(), 1);
    EXPECT_EQ(screen().m_list->itemAt(2).controller("c1").page(), 0);
    EXPECT_TRUE(screen().m_btn->isEnabled());

    // The first star comes free with the step that fills its bar, and its bonus pops up.
    game->tap(kScreen, "n11");
    game->step();
    game->tap(kScreen, "n12");
    game->step();
    EXPECT_EQ(plot->star, 1);
    EXPECT_EQ(plot->starpor, 0);
    EXPECT_EQ(screen().m_stars->page(), 1);
    ASSERT_TRUE(game->stepUntil([] { return PanelMgr::IsShow(DPlaceGetStarPanel::NAME); }, 1));
    game->stepSeconds(1);
    EXPECT_THAT(support::visibleTexts(DPlaceGetStarPanel::NAME),
                Contains(screen().m_list->itemAt(0).child("n0").text()));
    EXPECT_EQ(screen().m_list->itemAt(0).controller("c1").page(), 1);
    PanelMgr::hide(DPlaceGetStarPanel::NAME);
    game->step();

    EXPECT_TRUE(screen().m_btn->isEnabled());
    game->tap(kScreen, "n12");
    game->stepSeconds(1.5f);
    EXPECT_EQ(plot->starpor, 20);
    EXPECT_EQ(screen().m_starBar->value(), 20);
    EXPECT_EQ(screen().m_starTitle->text(), "33%");
}

TEST_F(PlotScreens, ALevelCappedByThePlayersLevelIsShownAsSuch) {
    start([](PlayerData& player) {
        player.level = 4;
        support::ownPlot(player, 1, 4);
        player.item[3003] = 10;
    });
    openPlot(1);
    EXPECT_FALSE(screen().m_btn->isEnabled());
    EXPECT_EQ(screen().m_btnPage->page(), 2);
    EXPECT_EQ(screen().m_need->text(), GlobalConfigManager::getContent("FruitTip_1"));
    EXPECT_EQ(screen().m_lvTitle->text(), "4/4");
    EXPECT_EQ(screen().m_lvValue->text(), "LV");
}

TEST_F(PlotScreens, TheLastLevelAndTheLastStar) {
    start([](PlayerData& player) {
        player.level = 30;
        support::ownPlot(player, 1, 10, 5);
    });
    openPlot(1);
    EXPECT_EQ(screen().m_need->text(), GlobalConfigManager::getContent("talent_3"));
    EXPECT_FALSE(screen().m_btn->isEnabled());
    EXPECT_EQ(screen().m_item->_key.as<int16_t>(), plot1().lv_up[9].needitem[1]);

    game->tap(kScreen, "n11");
    game->step();
    EXPECT_EQ(screen().m_starTitle->text(), "MAX");
    EXPECT_EQ(screen().m_starBar->value(), 100);
    EXPECT_FALSE(screen().m_btn->isEnabled());
}

TEST_F(PlotScreens, AtTheThresholdTheStarItselfIsPriced) {
    start([](PlayerData& player) {
        support::ownPlot(player, 1, 2, 1, 60);
        player.item[3004] = 1;
    });
    openPlot(1);
    game->tap(kScreen, "n11");
    game->step();
    const PlaceCfg::C_p_starup& next = plot1().star_up[2];
    EXPECT_EQ(screen().m_starGain->text(), "");
    EXPECT_EQ(screen().m_item->_key.as<int16_t>(), next.starneeditem[1]);
    EXPECT_EQ(screen().m_btnMoney->text(), GlobalFunction::numToStr(next.starneedmoney[2]));
    // Two star seeds are needed and one is at hand.
    EXPECT_FALSE(screen().m_btn->isEnabled());
}

}  // namespace
}  // namespace GameWorld
