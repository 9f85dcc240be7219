/*
 * Checks the fight entry of the lobby: where the chapter map is scrolled to, and which side
 * buttons show with which numbers. The fixture starts a game in chapter 2 and waits for the map. A
 * test then changes the player's data or a manager's static state, and either sends a
 * notification, which refreshes the panel in place, or hides and shows the main menu, which loads
 * the map anew. The tests outside the fixture need another save or must watch the loading itself.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "data/player/Ids.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/RollManager.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DLoadingPanel.h"
#include "support/Screens.h"
#include "support/game/NotificationLog.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr int kChapter = 2;

/// The lobby with chapter 2 on view: the main menu shows the fight entry over the chapter's map.
class FightEntry : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests may take the panel
    // and the map as present.
    void SetUp() override { ASSERT_TRUE(game.stepUntil(isShownOverTheMap, 20)); }

    static bool isShownOverTheMap() { return PanelMgr::IsShow("DFightEnter") && ChapterManager::_camera; }
    /// Runs the show sequence again, as the main menu's refresh does.
    void open(int progress) {
        DataManager::player->chapter = progress;
        NotificationIDsMgr::send(NotificationIDs::ID_UpdateChapterMap);
        game.stepSeconds(0.5f);
    }
    /// Leaves the lobby and comes back to it, as a fight does: the map is loaded anew.
    void comeBack(int progress) {
        // The progress changes while the menu is hidden, so that the new showing is the first to
        // see it. Just one frame follows: the map may still be loading on return, and tests that
        // need it wait for isShownOverTheMap.
        PanelMgr::hide("DMainPanel");
        game.step(2);
        DataManager::player->chapter = progress;
        PanelMgr::ShowPanel("DMainPanel", true);
        game.step();
    }
    /// Also what is hidden.
    static ui::Object& child(std::string_view path) {
        return PanelMgr::GetPanel("DFightEnter")->content()->child(path);
    }
    /// Lets the panel table show the roll before the progress that opens it.
    static void letTheTableShowTheRoll() {
        GlobalConfigManager::PanelCfg2()->cfg["DFightEnter"].show["n42"] = IntList{0, 1};
    }
    static float scrolled() { return child("m_scroll").as<ui::Component>().scrollPane().percent().y; }
    static float rate(int level) { return ChapterManager::GetChapterRate(level); }
    /// A finger's drag down the map, which scrolls it while scrolling is on. It waits for the tab to have slid in, as
    /// a finger would, since the sliver in view before that is all side buttons.
    void dragTheMap() {
        ASSERT_TRUE(game.stepUntil([] { return child("m_scroll").rootBounds().x <= 0; }, 1));
        const Vec2 from = support::touchPointOf(child("m_scroll"));
        game.drag(from, from + Vec2{0, 200}, 0.05f);
        game.stepSeconds(0.05f);
    }

    // The lambda prepares the save: stage 2-1 is the progress, so 2-2 is the next to play. As a
    // member, the game exists before SetUp steps it.
    support::GameDriver game{{}, [](PlayerData& player) {
                                 player.comguide = true;
                                 player.chapter = stageKey(kChapter, 1);
                                 player.chapter_select = kChapter;
                             }};
};

TEST_F(FightEntry, PlacesTheMapWhereThePlayerStands) {
    struct Case {
        const char* name;
        int progress, lastLevel;
        bool flownIn;
        float percent;
    };
    // The percentage runs opposite to a level's rate, hence 1 - rate. With progress 2-1 and no
    // last fight, level 2 is expected. With progress 2-3 but level 2 just fought, it is level 2
    // again and not 4. The last two cases expect the two ends of the scroll, 0 and 1.
    const Case cases[] = {
        {"at the next level to play", stageKey(kChapter, 1), 0, false, 1 - rate(2)},
        {"back from a level below the progress", stageKey(kChapter, 3), 2, false, 1 - rate(2)},
        {"with a later chapter reached", stageKey(kChapter + 1, 0), 0, false, 0},
        {"flown in from the chapter before", stageKey(kChapter, 3), 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A lastLevel of 0 stands for no fight before this showing, so the chapter is cleared with
        // it. The three statics are written on each pass, before open(), so no case inherits them
        // from the one before.
        FightManager::CurChapter = c.lastLevel > 0 ? kChapter : 0;
        FightManager::CurLevel = c.lastLevel;
        ChapterManager::m_playIn = c.flownIn;
        open(c.progress);
        EXPECT_FLOAT_EQ(scrolled(), c.percent);
    }
    // The last case sets this static to true, and it would outlive the fixture and reach later
    // tests in the same process.
    ChapterManager::m_playIn = false;
}

TEST_F(FightEntry, ShowingItTellsTheMenuAndPutsTheStoryAway) {
    // Taken before the menu comes back and read through the reference afterwards. The exact count
    // fails both a missing message and a doubled one.
    const auto& heard = support::NotificationLog::of(NotificationIDs::ID_FightEnterShowed);
    PanelMgr::ShowPanel("DOpeningPanel", true);
    game.step();
    comeBack(stageKey(kChapter, 1));
    EXPECT_THAT(heard, SizeIs(1));
    EXPECT_FALSE(PanelMgr::IsShow("DOpeningPanel"));
}

TEST_F(FightEntry, TheStarButtonShowsTheFirstClaimableBoxOfAnyChapter) {
    auto& boxes = GlobalConfigManager::ChapterCfg2()->cawd;
    // A requirement of 99 puts chapter 1's boxes out of reach, and box 2 is then brought down to
    // 2.
    for (auto& box : boxes[1].rows()) box.star = 99;
    boxes[1][2].star = 2;
    boxes[kChapter][1].star = 5;
    boxes[kChapter][2].star = 10;
    boxes[kChapter][3].star = 15;
    boxes[kChapter][4].star = 20;
    // Chapter 1 holds 1 + 1 = 2 stars, just enough for its box 2. Chapter 2 holds 3 + 3 + 1 = 7,
    // enough for its box at 5 but not the one at 10. Both chapters have something to claim, and
    // the button must name the earlier one, "2/2", although chapter 2 is on view.
    DataManager::player->chapterStar = {{1, 1}, {3, 3, 1}};
    open(stageKey(kChapter, 3));
    EXPECT_EQ(child("ChapterReward").text(), "2/2");
    EXPECT_EQ(child("ChapterReward").as<ui::Component>().controller("status").page(), 1);
    EXPECT_TRUE(child("ChapterReward/m_model").isVisible());
    EXPECT_THAT(support::visibleTexts(child("ChapterReward")), ElementsAre("Claim"))
        << "not the box's own count over itself";

    // With nothing left to claim, the chapter on view shows its own goal: the next box past its stars.
    DataManager::player->ChapterStarAwd[1][2] = true;
    DataManager::player->ChapterStarAwd[kChapter][1] = true;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateChapterReward);
    EXPECT_EQ(child("ChapterReward").text(), "7/10");
    EXPECT_EQ(child("ChapterReward").as<ui::Component>().controller("status").page(), 0);
    EXPECT_FALSE(child("ChapterReward/m_model").isVisible());
    EXPECT_THAT(support::visibleTexts(child("ChapterReward")), ElementsAre("7/10"));
}

TEST_F(FightEntry, TheGunCollectionsShowFromTheStagesThatEarnTheirParts) {
    // Both counts start from zero, so that the progress alone decides what shows below.
    DataManager::player->_coll = 0;
    DataManager::player->_coll1 = 0;
    const auto shown = [&](int progress) {
        open(progress);
        for (const int id : {NotificationIDs::ID_UpdateGunColl, NotificationIDs::ID_UpdateGunColl1}) {
            NotificationIDsMgr::send(id);
        }
        return std::pair{child("n11").isVisible(), child("n43").isVisible()};
    };
    // The first from the stage its parts start at, the second from 1-6.
    EXPECT_EQ(shown(stageKey(1, 1)), std::pair(false, false));
    // The checks sit on both sides of each threshold: 1-1 and 1-2 for the first collection, 1-5
    // and 1-6 for the second.
    EXPECT_EQ(shown(stageKey(1, 2)), std::pair(true, false));
    EXPECT_EQ(shown(stageKey(1, 5)), std::pair(true, false));
    EXPECT_EQ(shown(stageKey(1, 6)), std::pair(true, true));
    // The star chests, the sign-in and the gifts come with the first win; the roll waits for 1-6 in the panel table.
    for (const char* button : {"n37", "ChapterReward", "m_qiandao", "m_libao", "m_task", "n42"}) {
        EXPECT_TRUE(child(button).isVisible()) << button;
    }
}

TEST_F(FightEntry, GunCollectionsShowTheirPartsUntilTheirRewardIsTaken) {
    DataManager::player->_coll = 7;
    DataManager::player->_coll1 = 2;
    open(stageKey(kChapter, 1));
    ASSERT_TRUE(child("n11").isVisible());
    // A count of 7 is expected as 4 on this bar, while the second collection's 2 shows as 2, so
    // the first bar does not show the raw count.
    EXPECT_FLOAT_EQ(child("n11/n12").as<ui::ProgressBar>().value(), 4);
    ASSERT_TRUE(child("n43").isVisible());
    EXPECT_FLOAT_EQ(child("n43/n12").as<ui::ProgressBar>().value(), 2);

    DataManager::player->_coll = 10;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateGunColl);
    EXPECT_FALSE(child("n11").isVisible());

    // The second collection is hidden by its progress here: its count stays at 2, and 1-5 lies
    // below the 1-6 it needs.
    DataManager::player->chapter = stageKey(1, 5);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateGunColl1);
    EXPECT_FALSE(child("n43").isVisible());
}

TEST_F(FightEntry, TheRollButtonFollowsTheDaysRollsAndItsCooldown) {
    letTheTableShowTheRoll();
    const int perDay = GlobalConfigManager::ChapterCfg2()->Roll->num;
    // All of the day's rolls are used up, which hides the button even though the table would show
    // it.
    DataManager::player->roll_num = static_cast<uint8_t>(perDay);
    open(stageKey(kChapter, 1));
    EXPECT_FALSE(child("n42").isVisible());

    // The next morning the day's rolls start again.
    game.setClock({2024, 5, 16, 9, 0, 0});
    ASSERT_TRUE(game.stepUntil([] { return child("n42").isVisible(); }, 10));
    EXPECT_EQ(DataManager::player->roll_num, 0);
    EXPECT_TRUE(child("n42/TipTag").isVisible());

    // The first roll of the day waits 300 s, of which 175 have passed.
    DataManager::player->roll_num = 1;
    // 300 - 175 leaves 125 s, shown as "02:05". UpdateTime is called directly, with no frame
    // stepped in between that could move the clock on.
    DataManager::player->roll_time = GlobalFunction::nowTime() - 175;
    RollManager::UpdateTime();
    EXPECT_FALSE(child("n42/TipTag").isVisible());
    EXPECT_EQ(child("n42").as<ui::Component>().controller("c1").page(), 1);
    EXPECT_EQ(child("n42/n14").text(), "02:05");
}

// Does without the fixture, whose SetUp would already have waited past the loading that this test
// watches.
TEST(FightEntryStart, AReturningPlayerSeesTheStartUpPictureUntilTheMapHasLoaded) {
    support::GameDriver game({}, [](PlayerData& player) { player.comguide = true; });
    bool sawTheEntryBeforeTheMap = false;
    for (int frame = 0; frame < 1200 && !ChapterManager::_camera; ++frame) {
        game.step();
        sawTheEntryBeforeTheMap |= PanelMgr::IsShow("DFightEnter") && !ChapterManager::_camera;
        // Asked again after the step, because the camera may have arrived within it, and the
        // loading picture may then be gone. The 1200 frames bound the loop if the map does not
        // load.
        if (!ChapterManager::_camera) {
            EXPECT_TRUE(GameWorld::Instance()._loading) << "frame " << frame;
        }
    }
    ASSERT_TRUE(ChapterManager::_camera);
    EXPECT_TRUE(sawTheEntryBeforeTheMap);
    EXPECT_FALSE(GameWorld::Instance()._loading);
}

// The fixture's chapter 2 save is past the roll's opening at 1-6, so this test starts its own game
// at 1-5, one stage short of it.
TEST(FightEntryRoll, StaysHiddenWhileTheRollIsLocked) {
    support::GameDriver game({}, [](PlayerData& player) {
        player.comguide = true;
        player.chapter = stageKey(1, 5);
    });
    ASSERT_TRUE(game.stepUntil(
        [] { return PanelMgr::IsShow("DFightEnter") && PanelMgr::GetPanel("DFightEnter")->isReady(); }, 20));
    EXPECT_FALSE(PanelMgr::GetPanel("DFightEnter")->content()->child("n42").isVisible());
}

TEST_F(FightEntry, ANewLevelHoldsTheMapThenMovesItToTheNextLevel) {
    // Set before the menu comes back, since that showing uses the flag up: it is expected to be
    // false once the map is there.
    FightManager::_PassChapter = true;
    comeBack(stageKey(kChapter, 2));
    // Progress 2-2 makes level 3 the next, yet the map first stands at level 2, the one just
    // passed.
    EXPECT_FLOAT_EQ(scrolled(), 1 - rate(2));
    ASSERT_TRUE(game.stepUntil(isShownOverTheMap, 10));
    EXPECT_FALSE(FightManager::_PassChapter);
    // The drag falls within the hold and must leave the map where it is. The same drag after the
    // move does scroll it, which shows that this one was refused and did not merely miss.
    dragTheMap();
    EXPECT_FLOAT_EQ(scrolled(), 1 - rate(2));

    const auto& mov = GlobalConfigManager::FightCfg2()->chapter_mov;
    // The two table entries add up to the seconds after which the map has to stand at the next
    // level.
    game.stepSeconds(mov[3] + mov[4]);
    EXPECT_FLOAT_EQ(scrolled(), 1 - rate(3));
    game.stepSeconds(0.5f);
    dragTheMap();
    EXPECT_NE(scrolled(), 1 - rate(3));
}

TEST_F(FightEntry, TheLoadedMapOffersToResumeAFightUnlessAGuideTakesOver) {
    for (const bool guided : {false, true}) {
        SCOPED_TRACE(guided ? "guided" : "plain");
        // The guided pass lists 2-2, the very progress that comeBack() sets; the plain pass has no
        // entry that matches it.
        GlobalConfigManager::FightCfg2()->guideChapterLevel = guided ? IntList{0, stageKey(kChapter, 2)} : IntList{0};
        // The saved fight and the new-level flag are set up afresh on each pass, so that both
        // passes start alike.
        DataManager::fight = makeRef<FightData>();
        DataManager::fight->hp = 50;
        FightManager::_PassChapter = true;
        comeBack(stageKey(kChapter, 2));
        ASSERT_TRUE(game.stepUntil(isShownOverTheMap, 10));
        game.stepSeconds(2);
        EXPECT_EQ(PanelMgr::IsShow("DMessageBox"), !guided);
        // A guide keeps the map at level 2 and holds the question back. Without one, the question
        // appears and the map still moves on to level 3.
        EXPECT_FLOAT_EQ(scrolled(), guided ? 1 - rate(2) : 1 - rate(3));
        // A box left open by the plain pass would make the guided pass fail its check.
        PanelMgr::hide("DMessageBox");
    }
}

}  // namespace
}  // namespace GameWorld
