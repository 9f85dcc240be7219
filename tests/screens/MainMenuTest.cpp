/*
 * Drives the running game through its main menu and checks which tab opens, what a locked button
 * says and when badges and dots appear. The fixture steps the game until the menu is up and clears
 * the loading screen, then the tests tap buttons by path and read the result from the stage. Locks
 * come from the shared panel configuration, so a test lifts one by editing that and showing the
 * menu again. Badges follow the player's data only after a notification or a timed refresh, so a
 * test changes the data first, then sends or waits. The last test needs a start of its own for
 * every case and runs without the fixture.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "frame/scenes/GameWorld.h"
#include "meta/ChapterManager.h"
#include "meta/RedManager.h"
#include "platform/services/Analytics.h"
#include "platform/ui/List.h"
#include "screens/lobby/DMainPanel.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/TestFolder.h"
#include "support/game/ChapterMap.h"
#include "support/game/GameDriver.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using testing::Contains;

class MainMenu : public testing::Test {
protected:
    void SetUp() override {
        // The menu has to be both shown and ready, since the tests look up its children by path
        // straight afterwards.
        ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DMainPanel::NAME) && menu().isReady(); }, 10));
        GameWorld::Instance().destroyLoading();
        game.step();
    }

    /// Opens a tab whose screen a later version brings, and shows the menu again so that its buttons know.
    void unlock(const char* panel) {
        // An empty condition opens the panel at once. The buttons do not follow the configuration
        // by themselves, hence the second show and the half second for it to settle.
        GlobalConfigManager::PanelCfg2()->cfg[panel].open = {};
        PanelMgr::ShowPanel(DMainPanel::NAME, true);
        game.stepSeconds(0.5f);
    }

    static DMainPanel& menu() { return *PanelMgr::GetPanel<DMainPanel>(); }
    static bool isShown(std::string_view path) { return support::childOf(DMainPanel::NAME, path).isShownOnStage(); }

    support::GameDriver game{{}, [](PlayerData& player) { player.comguide = true; }};
};

// The parameter's type decides, not its truth: an int or int16_t is taken as a tab index, while
// true and no parameter at all both give the fight tab. A whole number that names no tab, such as
// 7, leaves none selected, yet the top bar still comes up.
TEST_F(MainMenu, AWholeNumberPicksTheFirstTabAndAnythingElseTheFight) {
    unlock("DShopPanel");
    for (const auto& [param, tab] : {std::pair{Value(int{DMainPanel::kShopTab}), int{DMainPanel::kShopTab}},
                                     {Value(true), DMainPanel::kFightTab},
                                     {Value(int16_t{DMainPanel::kShopTab}), DMainPanel::kShopTab},
                                     {Value(), DMainPanel::kFightTab},
                                     {Value(7), BaseTabPanel::kNoTab}}) {
        SCOPED_TRACE(param.describe());
        PanelMgr::hide(DMainPanel::NAME);
        game.step();
        EXPECT_FALSE(PanelMgr::IsShow("DMainTopPanel"));
        // Hiding the menu must clear the selection and take the top bar along. Otherwise the tab
        // of the previous case could pass for the result of this one.
        EXPECT_EQ(menu().m_curTabIndex, BaseTabPanel::kNoTab);

        // The empty value stands for a call without a parameter, so it goes through the shorter
        // overload.
        param.isNone() ? PanelMgr::ShowPanel(DMainPanel::NAME) : PanelMgr::ShowPanel(DMainPanel::NAME, param);
        game.stepSeconds(0.5f);
        EXPECT_EQ(menu().m_curTabIndex, tab);
        EXPECT_TRUE(PanelMgr::IsShow("DMainTopPanel"));
    }
}

TEST_F(MainMenu, TabsSwitchByTouchAndALockedOneSaysWhatOpensIt) {
    unlock("EquipmentMainPanel");
    EXPECT_FALSE(isShown("SideL"));
    EXPECT_TRUE(isShown("Bg"));

    game.tap(DMainPanel::NAME, "m_btns/n12");
    game.stepSeconds(0.5f);
    EXPECT_EQ(menu().m_curTabIndex, DMainPanel::kEquipTab);
    EXPECT_FALSE(isShown("Bg"));
    EXPECT_TRUE(isShown("SideL"));
    EXPECT_TRUE(isShown("SideR"));

    // The talents are still locked: the button shows its lock, a tap on it says what opens it and changes nothing, and
    // asking for it changes nothing either.
    ui::Object& talents = support::childOf(DMainPanel::NAME, "m_btns/n13");
    // Page 1 of the button's controller is the locked look; an open entry stays on page 0.
    EXPECT_EQ(talents.as<ui::Component>().controller("c1").page(), 1);
    game.tap(talents);
    game.stepSeconds(0.3f);
    game.savePicture("main-menu-locked-tab");
    EXPECT_THAT(support::visibleTexts("DTipCenter"), Contains("Unlocks at level 2"));
    EXPECT_EQ(menu().m_curTabIndex, DMainPanel::kEquipTab);
    // A refused change returns false and must leave both the index and the highlighted button on
    // the equipment tab. The two are checked apart because the bar keeps its own controller page.
    EXPECT_FALSE(menu().ChangeChildSelect(DMainPanel::kTalentTab));
    EXPECT_EQ(menu().m_curTabIndex, DMainPanel::kEquipTab);
    EXPECT_EQ(support::childOf(DMainPanel::NAME, "m_btns").as<ui::Component>().controller("c1").page(),
              DMainPanel::kEquipTab);

    game.tap(DMainPanel::NAME, "m_btns/n10");
    game.stepSeconds(0.5f);
    EXPECT_EQ(menu().m_curTabIndex, DMainPanel::kFightTab);
    EXPECT_TRUE(isShown("Bg"));
    EXPECT_FALSE(isShown("SideL"));
}

TEST_F(MainMenu, ALockedSideEntryWearsTheLockAndSaysWhatOpensIt) {
    game.tap(DMainPanel::NAME, "m_btns/n14");
    game.stepSeconds(0.5f);
    auto& list = support::childOf(DMainPanel::NAME, "SideL/FuncList").as<ui::List>();
    // Finds an entry by the panel name kept in its _obj, so the test does not depend on the order
    // of the configured rows. It returns a reference and therefore throws when nothing matches.
    const auto entry = [&](std::string_view panel) -> ui::Component& {
        for (int index = 0; index < list.count(); ++index) {
            if (list.itemAt(index)._obj.as<std::string>() == panel) return list.itemAt(index);
        }
        throw std::runtime_error("no side entry opens " + std::string(panel));
    };
    // An open entry in the same list, to show that the lock is set per entry.
    EXPECT_EQ(entry("DBusinessBuyGiftPanel").controller("c1").page(), 0);
    for (const char* panel : {"EquipmentCombiePanel", "DEquipPanel"}) {
        SCOPED_TRACE(panel);
        EXPECT_EQ(entry(panel).controller("c1").page(), 1);
        game.tap(entry(panel));
        game.stepSeconds(0.3f);
        EXPECT_FALSE(PanelMgr::IsShow(panel));
        EXPECT_THAT(support::visibleTexts("DTipCenter"), Contains("Clear stage 1-2 to unlock"));
    }
    game.savePicture("main-menu-locked-side-entry");
}

TEST_F(MainMenu, ASideEntrysDotGoesOutOnceWhatItPointsAtIsTaken) {
    // The progress is set before the side list is opened, so the reward is already due when the
    // dot is first read.
    game.player().chapter = stageKey(1, 1);
    RedManager::forgetAll();
    game.tap(DMainPanel::NAME, "m_btns/n14");
    game.stepSeconds(0.5f);
    auto& list = support::childOf(DMainPanel::NAME, "SideR/FuncList").as<ui::List>();
    int road = -1;
    for (int index = 0; index < list.count(); ++index) {
        if (list.itemAt(index)._obj.as<std::string>() == "DFightChapReward") road = index;
    }
    // Stops here if no entry opens the reward panel, because the lambda below would otherwise
    // index the list with -1.
    ASSERT_GE(road, 0);
    const auto dot = [&] { return list.itemAt(road).child("TipTag").isVisible(); };
    EXPECT_TRUE(dot()) << "the road's first reward is due";

    ASSERT_TRUE(ChapterManager::getChapterAwd(1));
    PanelMgr::hide("DItemGetPanel");
    // Just over the three seconds between refreshes, so the dot has been worked out again after
    // the reward was taken.
    game.stepSeconds(3.1f);
    EXPECT_FALSE(dot()) << "the next is not due yet";
}

TEST_F(MainMenu, AFoldedSideMenuShowsOnlyItsFirstEntry) {
    unlock("EquipmentMainPanel");
    game.tap(DMainPanel::NAME, "m_btns/n12");
    game.stepSeconds(0.5f);
    auto& list = support::childOf(DMainPanel::NAME, "SideL/FuncList").as<ui::List>();
    const int entries = GlobalConfigManager::PanelCfg2()->menu[1].rowCount();
    // With a single configured row, folded and unfolded lists would look the same and the test
    // would prove nothing.
    ASSERT_GT(entries, 1);
    EXPECT_EQ(list.count(), entries);

    game.tap(DMainPanel::NAME, "SideL/FlexBtn");
    EXPECT_EQ(list.count(), 1);
    // The list itself shrinks along with its content, so no empty area is left below the first
    // entry.
    EXPECT_EQ(list.height(), 150);
    EXPECT_THAT(support::visibleTexts(list), Contains("First pack"));

    game.tap(DMainPanel::NAME, "SideL/FlexBtn");
    EXPECT_EQ(list.count(), entries);
}

TEST_F(MainMenu, TheShopBadgeCountsFreeChestsAndTheirKeys) {
    unlock("DShopPanel");
    PlayerData& player = game.player();
    const int now = GlobalFunction::nowTime();
    // Both chests are still waiting and both keys are gone, which makes the count zero, and a zero
    // count hides the badge.
    player._shopBoxTime = {now + 1000, now + 1000};
    player.item.erase(4001);
    player.item.erase(4002);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateMainRed);
    EXPECT_FALSE(isShown("m_btns/TipTag_5"));

    // One chest is now free and three keys are in hand: 1 + 3 gives the 4 on the badge.
    player._shopBoxTime[0] = now - 1;
    player.item[4001] = 3;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateMainRed);
    EXPECT_TRUE(isShown("m_btns/TipTag_5"));
    EXPECT_THAT(support::visibleTexts(support::childOf(DMainPanel::NAME, "m_btns/TipTag_5")), Contains("4"));
}

// A due reward alone does not light the badge. The star box button must also be on show in the
// fight entry, or the badge would lead the player to nothing.
TEST_F(MainMenu, TheFightBadgeWaitsForTheStarBoxButtonItPointsAt) {
    game.player().chapterStar = {support::starsOfCleared(2)};
    RedManager::resetRed(RedManager::chapterAward, RedManager::kChanged);
    ASSERT_TRUE(RedManager::hasRed(RedManager::chapterAward));
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateMainRed);
    EXPECT_FALSE(isShown("m_btns/TipTag_1"));

    // Lifts the button's own show condition. The menu is then hidden and shown so that the fight
    // entry applies it, and only after that does the notification light the badge.
    GlobalConfigManager::PanelCfg2()->cfg["DFightEnter"].show["ChapterReward"] = {0, 0};
    PanelMgr::hide(DMainPanel::NAME);
    game.step();
    PanelMgr::ShowPanel(DMainPanel::NAME, true);
    game.stepSeconds(0.5f);
    ASSERT_TRUE(support::childOf("DFightEnter", "ChapterReward").isShownOnStage());
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateMainRed);
    EXPECT_TRUE(isShown("m_btns/TipTag_1"));
}

TEST_F(MainMenu, OnceTheFightEntryHasShownTheBadgesRefreshEveryThreeSeconds) {
    unlock("DShopPanel");
    PlayerData& player = game.player();
    // Neither chest is free, so the badge shows the number of keys alone.
    player._shopBoxTime = {GlobalFunction::nowTime() + 1000, GlobalFunction::nowTime() + 1000};
    player.item[4001] = 1;
    // The fight entry tab has announced itself on its first show, which started the refresh.
    const auto badge = [] { return support::visibleTexts(support::childOf(DMainPanel::NAME, "m_btns/TipTag_5")); };
    game.stepSeconds(3.1f);
    EXPECT_THAT(badge(), Contains("1"));

    // No notification is sent here. Going from 1 to 2 proves that the refresh repeats and did not
    // merely run once.
    player.item[4001] = 2;
    game.stepSeconds(3.1f);
    EXPECT_THAT(badge(), Contains("2"));

    PanelMgr::hide(DMainPanel::NAME);
    game.step();
    EXPECT_FALSE(PanelMgr::IsShow("DMainTopPanel"));
    EXPECT_EQ(menu().m_curTabIndex, BaseTabPanel::kNoTab);
}

TEST(MainMenuFunnel, TheLobbyStepIsReportedOnlyAfterTheStepBeforeIt) {
    // The step counts as reached from 1900 on: 1899 is one short and reports nothing, 1900 reports
    // it once.
    for (const auto& [stored, reports] : {std::pair{1899, 0}, {1900, 1}}) {
        SCOPED_TRACE(stored);
        // The folder is emptied before the game starts, so neither saved progress nor report lines
        // from the case before are counted.
        std::filesystem::remove_all(support::testDataFolder());
        std::filesystem::create_directories(support::testDataFolder());
        // A process per case gives every start fresh global state, which the menu, the player and
        // the analytics file all depend on.
        support::inOwnProcess([&] {
            support::GameDriver game({}, [&](PlayerData& player) {
                player.comguide = true;
                player.node_index = static_cast<int16_t>(stored);
            });
            ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DMainPanel::NAME); }, 10));
            game.stepSeconds(0.5f);
            const auto lines = designAnalytics().file.read();
            EXPECT_EQ(std::ranges::count_if(
                          lines, [](const std::string& line) { return line.find("Step_2000") != std::string::npos; }),
                      reports);
        });
    }
}

}  // namespace
}  // namespace GameWorld
