#include <gmock/gmock.h>

#include "data/config/ChapterCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "meta/ChapterManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "platform/core/Clocks.h"
#include "services/MobileAdsManager.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "ui/BasePanel.h"

namespace GameWorld {
namespace {

using support::FightStart;
using support::kPlainChapter;

constexpr int kStage = 1;
constexpr int kLastMaxWave = 3;

/// A running fight of stage 2-1, steered through its end and break screens by touches.
class FightEndPlay : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fight.enterStage(kStage, kLastMaxWave)); }

    /// Shown, with its content there.
    static bool shows(const char* panel) {
        const Handle<BasePanel> screen = PanelMgr::GetPanel(panel);
        return screen && screen->isShowing() && screen->isReady();
    }
    static bool paused() { return clocks().timeScale() == 0; }

    /// Hit points to nothing, as the last bite does.
    void knockDown() {
        TalentManager::updateHp(-DataManager::fight->hp - 1);
        ASSERT_TRUE(fight.idleUntil([] { return shows("DFightRelivePanel"); }, 3));
        fight.stepSeconds(0.3f);
    }

    /// The stage ends with its aims met. Monsters keep coming in a live fight, so here the stage asks for nothing.
    void win() {
        auto& cond = const_cast<C_c_cfg_list_cond&>(*ChapterTaskManager::getTaskCond(kPlainChapter, kStage));
        cond.main = IntRows{IntList{}};
        FightManager::reach();
        ASSERT_TRUE(fight.idleUntil([] { return shows("DFightSuccessPanel"); }, 5));
    }

    /// Closes the level-up popup, if a level was gained, and leaves by the screen's button once it may be used.
    bool leaveBy(const char* panel, const char* button) {
        if (!fight.idleUntil([&] { return support::childOf(panel, button).isEnabled(); }, 6)) return false;
        if (shows("DFightLevelUpPanel")) fight.tap("DFightLevelUpPanel", "m_close2");
        fight.tap(panel, button);
        return fight.idleUntil([] { return !FightManager::isFighting; }, 5);
    }

    FightStart fight;
};

TEST_F(FightEndPlay, AKnockDownOffersAReviveForGemsAndTheFightGoesOn) {
    fight.player().Diamonds = 100;
    knockDown();
    EXPECT_TRUE(paused());
    fight.tap("DFightRelivePanel", "m_ok");
    EXPECT_FALSE(shows("DFightRelivePanel"));
    fight.stepSeconds(1);
    EXPECT_FALSE(paused());
    EXPECT_GT(DataManager::fight->hp, 0);
    EXPECT_EQ(fight.player().Diamonds, 70);
    EXPECT_TRUE(FightManager::isFighting);
}

TEST_F(FightEndPlay, AReviveByVideoStandsThePlayerUp) {
    if (!MobileAdsManager::rewardedAd) MobileAdsManager::loadRewarded();
    ASSERT_TRUE(fight.stepUntil(&MobileAdsManager::IsLoaded));
    knockDown();
    fight.tap("DFightRelivePanel", "m_ok2");
    ASSERT_TRUE(fight.idleUntil([] { return !shows("DFightRelivePanel"); }, 10));
    fight.stepSeconds(1);
    EXPECT_GT(DataManager::fight->hp, 0);
    EXPECT_FALSE(paused());
}

TEST_F(FightEndPlay, GivingUpShowsDefeatAndItsCloseLeaves) {
    DataManager::fight->dropItem[ItemId::Gold] = 30;
    const int gold = fight.player().Money;
    knockDown();
    fight.tap("DFightRelivePanel", "m_close");
    ASSERT_TRUE(fight.idleUntil([] { return shows("DFightDefeatPanel"); }, 5));
    EXPECT_GT(fight.player().Money, gold);
    EXPECT_THAT(support::layoutFaults("DFightDefeatPanel"), testing::IsEmpty());
    EXPECT_TRUE(leaveBy("DFightDefeatPanel", "closebtn"));
    EXPECT_FALSE(paused());
}

TEST_F(FightEndPlay, VictoryShowsTheStarsAndPaysTheFirstClearOnce) {
    auto& stage = const_cast<ChapterCfg::C_c_cfg_list&>(*ChapterManager::getChapterLevel(kPlainChapter, kStage));
    stage.fawd = IntRows{IntList{}, IntList{0, ItemId::Gems, 25}};
    const int gems = fight.player().Diamonds;
    const int level = fight.player().level;
    for (int victory = 0; victory < 2; ++victory) {
        if (victory > 0) {
            ASSERT_TRUE(fight.enterStage(kStage, kLastMaxWave));
        }
        win();
        const BasePanel& screen = *PanelMgr::GetPanel("DFightSuccessPanel");
        EXPECT_EQ(screen.controller("stars/star").page(), FightManager::CurStar);
        EXPECT_TRUE(leaveBy("DFightSuccessPanel", "getBtn"));
    }
    const int levelGems = (fight.player().level - level) * GlobalConfigManager::FightCfg2()->level_diamond;
    EXPECT_EQ(fight.player().Diamonds - gems - levelGems, 25) << "levels gained pay their own gems";
    EXPECT_TRUE(fight.player().firstLevelAwd.contains(stageKey(kPlainChapter, kStage)));
}

TEST_F(FightEndPlay, PauseResumesAndLeaves) {
    ASSERT_TRUE(fight.idleUntil([] { return shows("DFightTopPanel"); }, 5));
    fight.tap("DFightTopPanel", "n53");
    ASSERT_TRUE(fight.idleUntil([] { return shows("DFightPausePanel"); }, 2));
    EXPECT_TRUE(paused());
    fight.stepSeconds(0.5f);
    fight.tap("DFightPausePanel", "ContinueBtn");
    EXPECT_FALSE(paused());

    fight.tap("DFightTopPanel", "n53");
    ASSERT_TRUE(fight.idleUntil([] { return shows("DFightPausePanel"); }, 2));
    fight.stepSeconds(0.5f);
    fight.tap("DFightPausePanel", "GoMainBtn");
    ASSERT_TRUE(fight.idleUntil([] { return bool(support::findWindow("DMessageBox")); }, 2));
    fight.stepSeconds(0.5f);
    fight.tap("DMessageBox", "m_ok");
    EXPECT_TRUE(fight.idleUntil([] { return !FightManager::isFighting; }, 5));
    EXPECT_FALSE(shows("DFightPausePanel"));
    EXPECT_FALSE(paused());
}

}  // namespace
}  // namespace GameWorld
