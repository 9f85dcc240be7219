#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/RollManager.h"
#include "platform/ui/Ui.h"
#include "support/Screens.h"
#include "support/game/NotificationLog.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

using testing::SizeIs;

constexpr int kChapter = 2;

/// The fight entry with chapter 2 on view, shown as its host shows it.
class FightEntry : public testing::Test {
protected:
    void open(int progress) {
        DataManager::player->chapter = progress;
        support::openPanel(game, "DFightEnter");
        game.stepSeconds(0.5f);
    }
    static ui::Object& child(std::string_view path) { return support::childOf("DFightEnter", path); }
    static float scrolled() { return child("m_scroll").as<ui::Component>().scrollPane().percent().y; }
    static float rate(int level) { return ChapterManager::GetChapterRate(level); }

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
    const Case cases[] = {
        {"at the next level to play", stageKey(kChapter, 1), 0, false, 1 - rate(2)},
        {"back from a level below the progress", stageKey(kChapter, 3), 2, false, 1 - rate(2)},
        {"with a later chapter reached", stageKey(kChapter + 1, 0), 0, false, 0},
        {"flown in from the chapter before", stageKey(kChapter, 3), 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightManager::CurChapter = c.lastLevel > 0 ? kChapter : 0;
        FightManager::CurLevel = c.lastLevel;
        ChapterManager::m_playIn = c.flownIn;
        open(c.progress);
        EXPECT_FLOAT_EQ(scrolled(), c.percent);
        PanelMgr::hide("DFightEnter");
    }
}

TEST_F(FightEntry, ShowingItTellsTheMenuAndPutsTheStoryAway) {
    const auto& heard = support::NotificationLog::of(NotificationIDs::ID_FightEnterShowed);
    PanelMgr::ShowPanel("DOpeningPanel", true);
    open(stageKey(kChapter, 1));
    EXPECT_THAT(heard, SizeIs(1));
    EXPECT_FALSE(PanelMgr::IsShow("DOpeningPanel"));
}

TEST_F(FightEntry, TheStarButtonShowsTheFirstClaimableBoxOfAnyChapter) {
    auto& boxes = GlobalConfigManager::ChapterCfg2()->cawd;
    for (auto& box : boxes[1].rows()) box.star = 99;
    boxes[1][2].star = 2;
    boxes[kChapter][1].star = 5;
    boxes[kChapter][2].star = 10;
    boxes[kChapter][3].star = 15;
    boxes[kChapter][4].star = 20;
    DataManager::player->chapterStar = {{1, 1}, {3, 3, 1}};
    open(stageKey(kChapter, 3));
    EXPECT_EQ(child("ChapterReward").text(), "2/2");
    EXPECT_EQ(child("ChapterReward").as<ui::Component>().controller("status").page(), 1);
    EXPECT_TRUE(child("ChapterReward/m_model").isVisible());

    // With nothing left to claim, the chapter on view shows its own goal: the next box past its stars.
    DataManager::player->ChapterStarAwd[1][2] = true;
    DataManager::player->ChapterStarAwd[kChapter][1] = true;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateChapterReward);
    EXPECT_EQ(child("ChapterReward").text(), "7/10");
    EXPECT_EQ(child("ChapterReward").as<ui::Component>().controller("status").page(), 0);
    EXPECT_FALSE(child("ChapterReward/m_model").isVisible());
}

TEST_F(FightEntry, GunCollectionsShowTheirPartsUntilTheirRewardIsTaken) {
    DataManager::player->_coll = 7;
    DataManager::player->_coll1 = 2;
    open(stageKey(kChapter, 1));
    ASSERT_TRUE(child("n11").isVisible());
    EXPECT_FLOAT_EQ(child("n11/n12").as<ui::ProgressBar>().value(), 4);
    ASSERT_TRUE(child("n43").isVisible());
    EXPECT_FLOAT_EQ(child("n43/n12").as<ui::ProgressBar>().value(), 2);

    DataManager::player->_coll = 10;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateGunColl);
    EXPECT_FALSE(child("n11").isVisible());

    DataManager::player->chapter = 1005;
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateGunColl1);
    EXPECT_FALSE(child("n43").isVisible());
}

TEST_F(FightEntry, TheRollButtonFollowsTheDaysRollsAndItsCooldown) {
    const int perDay = GlobalConfigManager::ChapterCfg2()->Roll->num;
    DataManager::player->roll_num = static_cast<uint8_t>(perDay);
    open(stageKey(kChapter, 1));
    EXPECT_FALSE(child("n42").isVisible());

    DataManager::player->roll_num = 0;
    NotificationIDsMgr::send(NotificationIDs::ID_SpanDay);
    ASSERT_TRUE(child("n42").isVisible());
    EXPECT_TRUE(child("n42/TipTag").isVisible());

    // The first roll of the day waits 300 s, of which 175 have passed.
    DataManager::player->roll_num = 1;
    DataManager::player->roll_time = GlobalFunction::nowTime() - 175;
    RollManager::UpdateTime();
    EXPECT_FALSE(child("n42/TipTag").isVisible());
    EXPECT_EQ(child("n42").as<ui::Component>().controller("c1").page(), 1);
    EXPECT_EQ(child("n42/n14").text(), "02:05");
}

TEST_F(FightEntry, TheRollStaysHiddenWhileItIsLocked) {
    DataManager::player->chapter_select = 1;
    open(1005);
    EXPECT_FALSE(child("n42").isVisible());
}

}  // namespace
}  // namespace GameWorld
