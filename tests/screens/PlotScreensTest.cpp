/*
 * Drives the orchard's plot screens in a running game and checks them against the config tables
 * and the player's record. Each test calls start with a callback that shapes the player before
 * anything is shown, then opens a panel, lets game time pass so that it fills and its animations
 * end, and reads its fields or visible texts. Taps name the widget to press. Expected prices and
 * names come mostly from the same tables that the screens use, so those checks follow the tables,
 * while the literal numbers and texts are tied to the present table rows.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PlaceCfg.h"
#include "data/player/Ids.h"
#include "meta/EquipManager.h"
#include "meta/PlaceManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/progression/DPlaceActivePanel.h"
#include "screens/progression/DPlaceAttPanel.h"
#include "screens/progression/DPlaceCardPanel.h"
#include "screens/progression/DPlaceGetStarPanel.h"
#include "screens/progression/DPlaceLightPanel.h"
#include "screens/progression/DPlaceZombieLevelUpPanel.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyScreens.h"
#include "support/game/NotificationLog.h"
#include "support/game/Plots.h"
#include "ui/PanelMgr.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld {
namespace {

using testing::Contains;

constexpr const char* kScreen = DPlaceZombieLevelUpPanel::NAME;

// Adds short cuts for the upgrade screen to the lobby fixture. The game exists only once a test
// has called start, so none of them may be used before that.
class PlotScreens : public support::LobbyScreenTest {
protected:
    // Dereferences game, so start must have run. The second of game time lets the screen open and
    // fill before a test reads it or taps on it.
    void openPlot(int plot) {
        PanelMgr::ShowPanel(kScreen, support::stationOf(*game, plot));
        game->stepSeconds(1);
    }

    // Looks the panel up anew at each call and dereferences the answer, so the screen must have
    // been opened first.
    static DPlaceZombieLevelUpPanel& screen() { return *PanelMgr::GetPanel<DPlaceZombieLevelUpPanel>(); }
    // Plots count from 1 and index the table directly, so plot 1 is row 1. Within it lv_up is
    // indexed by the level being left, but star_up by the star to be gained.
    static const PlaceCfg::C_p_fruits& plot1() { return GlobalConfigManager::PlaceCfg2()->fruits[1]; }
};

// Plot 1 starts at level 2 with no star and 20 points towards one. The test buys one level, then
// turns to the star page and buys two steps there: the first brings the star, the second begins
// the bar of the next.
TEST_F(PlotScreens, TheZombieGainsALevelAndAStar) {
    start(50'000, 0, [](PlayerData& player) {
        support::ownPlot(player, 1, 2, 0, 20);
        player.item[3003] = 10;
        player.item[3004] = 2;
    });
    openPlot(1);
    // Shares the player's own record, so plot shows what each tap changes without being fetched
    // again.
    Ref<FruitsData> plot = game->player().fruitsData.at(1);

    // The button n12 buys the step of the page in view. The screen opens on the level page, and
    // n11 turns it to the stars, so the same name buys a level here and a star step further down.
    game->tap(kScreen, "n12");
    game->stepSeconds(2);
    EXPECT_EQ(plot->lv, 3);
    EXPECT_EQ(game->player().item[3003], 8);
    // Leaving level 2 is priced by row 2. In a price the item's id stands at index 1 and the
    // amount at index 2.
    EXPECT_EQ(game->player().Money, 50'000 - plot1().lv_up[2].needmoney[2]);
    EXPECT_EQ(screen().m_lvBar->value(), 3);
    // Level 3 unlocks the second bonus, which is shown unlocked once its animation is over.
    EXPECT_EQ(screen().m_list->itemAt(1).controller("c1").page(), 1);
    // The third bonus must stay on page 0, which shows that the new level unlocked one row and not
    // the whole list.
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
    // The popup comes a little after the star is recorded, so it is waited for, for at most a
    // second. The second that follows gives its text time to appear.
    ASSERT_TRUE(game->stepUntil([] { return PanelMgr::IsShow(DPlaceGetStarPanel::NAME); }, 1));
    game->stepSeconds(1);
    EXPECT_THAT(support::visibleTexts(DPlaceGetStarPanel::NAME),
                Contains(screen().m_list->itemAt(0).child("n0").text()));
    EXPECT_EQ(screen().m_list->itemAt(0).controller("c1").page(), 1);
    // Taken away by hand, so that the next tap goes on with the upgrade screen beneath.
    PanelMgr::hide(DPlaceGetStarPanel::NAME);
    game->step();

    EXPECT_TRUE(screen().m_btn->isEnabled());
    game->tap(kScreen, "n12");
    game->stepSeconds(1.5f);
    EXPECT_EQ(plot->starpor, 20);
    // The bar holds the points themselves, while its title gives their share of what the next star
    // asks: 20 of 60 reads as 33%.
    EXPECT_EQ(screen().m_starBar->value(), 20);
    EXPECT_EQ(screen().m_starTitle->text(), "33%");
}

// Plot and player are both at level 4, so the title reads 4/4 and the button is off. The hint
// names the player's level as the reason, and the button has a page of its own for this case.
TEST_F(PlotScreens, ALevelCappedByThePlayersLevelIsShownAsSuch) {
    start(50'000, 0, [](PlayerData& player) {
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

// Level 10 and star 5 are the ends of both tracks. The player's level of 30 lies well above the
// plot's, so the cap of the test before plays no part in the disabled button.
TEST_F(PlotScreens, TheLastLevelAndTheLastStar) {
    start(50'000, 0, [](PlayerData& player) {
        player.level = 30;
        support::ownPlot(player, 1, 10, 5);
    });
    openPlot(1);
    EXPECT_EQ(screen().m_need->text(), GlobalConfigManager::getContent("talent_3"));
    EXPECT_FALSE(screen().m_btn->isEnabled());
    // Row 9 prices the step from 9 to 10, so at the top the screen goes on showing the item of the
    // last step taken.
    EXPECT_EQ(screen().m_item->_key.as<int16_t>(), plot1().lv_up[9].needitem[1]);

    game->tap(kScreen, "n11");
    game->step();
    EXPECT_EQ(screen().m_starTitle->text(), "MAX");
    EXPECT_EQ(screen().m_starBar->value(), 100);
    EXPECT_FALSE(screen().m_btn->isEnabled());
}

// With one star and 60 points the bar is full for the second star. From there the button no longer
// sells points but the star, at the star's own price.
TEST_F(PlotScreens, AtTheThresholdTheStarItselfIsPriced) {
    start(50'000, 0, [](PlayerData& player) {
        support::ownPlot(player, 1, 2, 1, 60);
        player.item[3004] = 1;
    });
    openPlot(1);
    game->tap(kScreen, "n11");
    game->step();
    // Indexed by the star to be gained, so a plot with one star looks at row 2.
    const PlaceCfg::C_p_starup& next = plot1().star_up[2];
    // Empty because this purchase adds no points to the bar.
    EXPECT_EQ(screen().m_starGain->text(), "");
    EXPECT_EQ(screen().m_item->_key.as<int16_t>(), next.starneeditem[1]);
    EXPECT_EQ(screen().m_btnMoney->text(), GlobalFunction::numToStr(next.starneedmoney[2]));
    // Two star seeds are needed and one is at hand.
    EXPECT_FALSE(screen().m_btn->isEnabled());
}

// The thousands of the parameter choose the table and the rest is the row: 11003 is plot 3, and
// 2004 is row 4 of milkShop.
TEST_F(PlotScreens, TheShowcaseTellsThePlotOrSkinByTheThousands) {
    start(50'000, 0, [](PlayerData&) {});
    struct Case {
        int param;
        bool shows;
        int page;
        const char* name;
    };
    const auto& table = *GlobalConfigManager::PlaceCfg2();
    // The last two cases have nothing to show: 4007 belongs to neither kind, and 2000 plus the
    // size of milkShop is one row past its end. The panel still opens for them, and its button
    // must still close it.
    for (const Case& c :
         {Case{11003, true, 0, table.fruits[3].n.c_str()}, Case{2004, true, 1, table.milkShop[4].n.c_str()},
          Case{4007, false, 0, ""}, Case{2000 + table.milkShop.size(), false, 0, ""}}) {
        SCOPED_TRACE(c.param);
        PanelMgr::ShowPanel(DPlaceActivePanel::NAME, c.param);
        game->stepSeconds(1);
        DPlaceActivePanel& showcase = *PanelMgr::GetPanel<DPlaceActivePanel>();
        // The model is there only when the parameter led to a row, so page and name are compared
        // in those cases alone.
        EXPECT_EQ(static_cast<bool>(showcase._model2), c.shows);
        if (c.shows) {
            EXPECT_EQ(showcase.c1->page(), c.page);
            EXPECT_EQ(showcase.m_name->text(), GlobalConfigManager::getContent(c.name));
        }
        if (c.page == 0 && c.shows) {
            EXPECT_THAT(showcase._model->url(), testing::HasSubstr("A_P_Monster_7_1"));
        }

        // Only a plot's button leads to the place tab; every one closes the showcase.
        game->tap(DPlaceActivePanel::NAME, "GoBtn");
        game->stepSeconds(0.5f);
        EXPECT_FALSE(PanelMgr::IsShow(DPlaceActivePanel::NAME));
        DMainPanel& menu = *PanelMgr::GetPanel<DMainPanel>();
        // Compares both ways: the tab must be asked for by a plot, and must not be by a skin or an
        // unknown parameter.
        EXPECT_EQ(menu._params == Value(int{DMainPanel::kPlaceTab}), c.shows && c.page == 0);
        // The menu keeps its parameters between openings. Left in place, the tab asked for by the
        // plot would make the next case fail.
        menu._params = {};
    }
}

// Stage 1-5's boss brings the first plot; the orchard opens only once 1-6 is won.
TEST_F(PlotScreens, TheFirstPlotsButtonLeadsToTheOrchardOnlyOnceItIsOpen) {
    start(50'000, 0, [](PlayerData& player) { player.chapter = stageKey(1, 5); });
    // One game serves both cases, and only the player's progress is moved on between them. Label
    // and target must therefore follow the progress at the time the notice opens.
    for (const auto& [chapter, title, leads] :
         {std::tuple{stageKey(1, 5), "Lovely", false}, {stageKey(1, 6), "To the orchard", true}}) {
        SCOPED_TRACE(chapter);
        game->player().chapter = chapter;
        PanelMgr::ShowPanel(DPlaceActivePanel::NAME, int{PlaceManager::NewPlotNotice + 1});
        game->stepSeconds(1);
        EXPECT_EQ(support::childOf(DPlaceActivePanel::NAME, "GoBtn").text(), title);
        game->tap(DPlaceActivePanel::NAME, "GoBtn");
        game->stepSeconds(0.5f);
        EXPECT_FALSE(PanelMgr::IsShow(DPlaceActivePanel::NAME));
        DMainPanel& menu = *PanelMgr::GetPanel<DMainPanel>();
        EXPECT_EQ(menu._params == Value(int{DMainPanel::kPlaceTab}), leads);
        // Cleared so that each case starts from a menu that was told nothing.
        menu._params = {};
    }
}

// The last argument of ownPlot leaves plot 1 owned but not planted. Plot 2 isn't owned at all,
// which gives the closed card.
TEST_F(PlotScreens, TheCardOfAPlotToPlantAndOfOneNotOpened) {
    start(50'000, 0, [](PlayerData& player) { support::ownPlot(player, 1, 1, 0, 0, false); });
    PanelMgr::ShowPanel(DPlaceCardPanel::NAME, support::stationOf(*game, 1));
    game->stepSeconds(1);
    DPlaceCardPanel& card = *PanelMgr::GetPanel<DPlaceCardPanel>();
    // Price 5 every 30 s is 10 a minute; a fruit up the pipe every 10 s, which pays nothing by itself.
    EXPECT_EQ(card.c1->page(), DPlaceCardPanel::kNotPlanted);
    EXPECT_EQ(card.AttValue1->text(), GlobalConfigManager::getContent("FruitAttname_2", "10"));
    EXPECT_EQ(card.AttValue2->text(), "10s");
    EXPECT_THAT(support::visibleTexts(DPlaceCardPanel::NAME),
                testing::IsSupersetOf({"Earns 10 gold a minute", "Picks a fruit every", "10s"}))
        << "one rate of gold, and the pace of the fruit apart from it";

    const PlaceCfg::C_p_fruits& closed = GlobalConfigManager::PlaceCfg2()->fruits[2];
    PanelMgr::ShowPanel(DPlaceCardPanel::NAME, support::stationOf(*game, 2));
    game->stepSeconds(1);
    // The reference taken for plot 1 still serves, because showing the card for another plot
    // refills the same panel.
    EXPECT_EQ(card.c1->page(), DPlaceCardPanel::kClosed);
    EXPECT_EQ(card.AttValue1->text(), "???");
    EXPECT_EQ(card.AttValue2->text(), "???");
    // The chapter field packs chapter and stage into one number as thousands and rest, so 1006
    // would be split into 1 and 6.
    EXPECT_EQ(card.m_con->text(),
              GlobalConfigManager::getContent("place_26", closed.chapter / 1000, closed.chapter % 1000));
}

// Plot 2 is owned but not planted, so it must be missing from both openings. The parameter picks
// the page: 1 is the income, 2 the gifts.
TEST_F(PlotScreens, TheBreakdownListsPlantedPlotsUpToItsHeight) {
    start(50'000, 0, [](PlayerData& player) {
        support::ownPlot(player, 1, 3);
        support::ownPlot(player, 2, 1, 0, 0, false);
    });
    PanelMgr::ShowPanel(DPlaceAttPanel::NAME, 1);
    game->stepSeconds(1);
    DPlaceAttPanel& breakdown = *PanelMgr::GetPanel<DPlaceAttPanel>();
    EXPECT_THAT(breakdown._fruit, testing::ElementsAre(1));
    // Price 5 and 1 more at level 3, every 30 s.
    EXPECT_EQ(breakdown.m_list->itemAt(0).child("m_name").text(),
              GlobalConfigManager::getContent(GlobalConfigManager::PlaceCfg2()->fruits[1].n) +
                  GlobalConfigManager::getContent("place_31", 14));
    // Each row shows its fruit's sign, as the plot in the orchard does, not a portrait of the player.
    const auto& icon = breakdown.m_list->itemAt(0).child<ui::Image>("m_icon");
    EXPECT_EQ(icon.url(),
              EquipManager::getIconPath(IconKind::Zombie, GlobalConfigManager::PlaceCfg2()->fruits[1].icon));
    EXPECT_TRUE(icon.hasPicture());
    PanelMgr::hide(DPlaceAttPanel::NAME);
    game->step();

    // Twenty more plots and plot 1 make 21 rows, since the unplanted plot 2 stays out. The list
    // then stops at a height of 1070 instead of growing with its rows.
    for (int plot = 3; plot <= 22; ++plot) support::ownPlot(game->player(), plot);
    PanelMgr::ShowPanel(DPlaceAttPanel::NAME, 2);
    game->stepSeconds(1);
    EXPECT_EQ(breakdown.c1->page(), DPlaceAttPanel::kGift);
    EXPECT_EQ(breakdown.m_list->count(), 21);
    EXPECT_EQ(breakdown.m_list->height(), 1070);
    EXPECT_EQ(breakdown.m_item, PlaceManager::giftLibrary());
    EXPECT_EQ(breakdown.m_list2->count(), breakdown.m_item->list.size() - 1);
}

TEST_F(PlotScreens, StarBonusesAgainstOneZombieNameItAndTheirValue) {
    start(50'000, 0, [](PlayerData& player) { support::ownPlot(player, 1, 3, 1); });
    openPlot(1);
    // Levels and stars share the one list, so the star page must be turned to before the rows are
    // read.
    game->tap(kScreen, "n11");
    game->stepSeconds(1);
    const auto bonus = [](int index) { return screen().m_list->itemAt(index).child<ui::Text>("n0").text(); };
    EXPECT_EQ(bonus(0), "Health +40");
    EXPECT_EQ(bonus(1), "Attack against Bad Apple +8");
    // A rate's id ends in 1 and its value is kept in hundredths.
    EXPECT_EQ(bonus(3), "Head shot damage against Bad Apple +20%");
    EXPECT_EQ(bonus(4), "Defence against Bad Apple +15%");
}

// A fighter attribute kept in hundredths, as the head shot damage of plot 4's first star, reads as its percentage.
TEST_F(PlotScreens, AStarBonusOfARateShowsItsPercentageInEitherLanguage) {
    for (const auto& [language, expected] : {std::pair{0, "Head shot damage +3%"}, {1, "爆头伤害+3%"}}) {
        SCOPED_TRACE(language);
        // Each language gets a process of its own, so nothing loaded for the first can linger in
        // the second. The player's language is set in the callback, before any text is asked for.
        support::inOwnProcess([&] {
            start(50'000, 0, [&](PlayerData& player) {
                player.language = language;
                support::ownPlot(player, 4, 3, 1);
            });
            openPlot(4);
            game->tap(kScreen, "n11");
            game->stepSeconds(1);
            EXPECT_EQ(screen().m_list->itemAt(0).child<ui::Text>("n0").text(), expected);
        });
    }
}

// Plot 99 stands for a number without a table row. Its mark must be cancelled like that of plot 1,
// once and with the number that the screen was opened with.
TEST_F(PlotScreens, HidingTheLightScreenCancelsTheMarkEvenWithoutARow) {
    start(50'000, 0, [](PlayerData&) {});
    // Taken by reference before the screens open, so what is sent while they close turns up in it.
    std::vector<Value>& cancelled = support::NotificationLog::of(NotificationIDs::ID_CancelLight);
    for (const int plot : {1, 99}) {
        PanelMgr::ShowPanel(DPlaceLightPanel::NAME, plot);
        game->stepSeconds(0.5f);
        PanelMgr::hide(DPlaceLightPanel::NAME);
        game->step();
    }
    EXPECT_THAT(cancelled, testing::ElementsAre(Value(1), Value(99)));
}

}  // namespace
}  // namespace GameWorld
