/*
 * Checks what FightManager keeps count of during a fight: two purses, throwable items, config rows
 * and taps on the scene. The purses sit in the fight's record, and items come from
 * TacticalPackageManager's stock before PlayerManager's bag. The tap tests start a count with
 * checkSceneClick or startCheck, tap the screen, and read the outcome from the counters, a
 * notification or the analytics file. Each NotificationLog is fetched before the calls that it is
 * to hear.
 */
#include <gtest/gtest.h>

#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "meta/TacticalPackageManager.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Root.h"
#include "support/game/FightStart.h"
#include "support/game/NotificationLog.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using support::FightStart;

/// A bag item that the gun manager may throw.
constexpr int kThrowable = 3001;

TEST(FightPurse, ThePursesNeverGoBelowZeroAndTellTheTopBar) {
    FightStart fight;
    DataManager::fight = makeRef<FightData>();
    DataManager::fight->Money = 30;
    auto& heard = support::NotificationLog::of(NotificationIDs::ID_UpdateTempMoney1);
    // 30 - 50 would be -20, so the purse stops at 0. The second argument decides whether the
    // change is announced: the next call passes false, and the log stays at one entry.
    FightManager::updateMoney(-50, true);
    EXPECT_EQ(DataManager::fight->Money, 0);
    EXPECT_EQ(heard.size(), 1u);
    FightManager::updateMoney(20, false);
    EXPECT_EQ(DataManager::fight->Money, 20);
    EXPECT_EQ(heard.size(), 1u);
    FightManager::updateMoney2(-5, true);
    EXPECT_EQ(DataManager::fight->Money2, 0);
}

TEST(FightPurse, AThrownItemComesFromTheFightsStockBeforeTheBag) {
    FightStart fight;
    PlayerManager::addItem(int16_t{kThrowable}, 2);
    TacticalPackageManager::addItem(kThrowable, 1);
    auto& heard = support::NotificationLog::of(NotificationIDs::ID_UpdateTempItem);

    // With false the call only asks whether an item is there: the stock is still 1 afterwards, and
    // true takes it.
    EXPECT_TRUE(FightManager::useTempItem(kThrowable, false));
    EXPECT_EQ(TacticalPackageManager::getItemNum(kThrowable), 1);
    EXPECT_TRUE(FightManager::useTempItem(kThrowable, true));
    EXPECT_EQ(TacticalPackageManager::getItemNum(kThrowable), 0);
    EXPECT_EQ(PlayerManager::getItemNum(int16_t{kThrowable}), 2);
    // The stock is empty by now, so this call and the next take the bag from 2 to 0, and the one
    // after them finds nothing.
    EXPECT_TRUE(FightManager::useTempItem(kThrowable, true));
    EXPECT_TRUE(FightManager::useTempItem(kThrowable, true));
    EXPECT_EQ(PlayerManager::getItemNum(int16_t{kThrowable}), 0);
    EXPECT_FALSE(FightManager::useTempItem(kThrowable, true));
    EXPECT_EQ(heard.size(), 4u);
}

TEST(FightPurse, TheTablesAccessorsAnswerForRowsTheyLack) {
    FightStart fight;
    EXPECT_EQ(FightManager::getPlayer_exp2(0), 1);
    EXPECT_EQ(FightManager::getPlayer_exp2(999), 1);
    EXPECT_EQ(FightManager::getPlayer_expHp(999), 0);
    // A missing tool row gives null where the two calls above give plain numbers, so callers have
    // to test for it.
    EXPECT_EQ(FightManager::getToolConfig(999), nullptr);
    EXPECT_NE(FightManager::getTool2Config(1), nullptr);
}

// Only taps that meet no screen at all count, so the menu is put away.
TEST(FightTaps, SceneTapsReportTheLargestBandReached) {
    FightStart fight;
    PanelMgr::hide("DMainPanel");
    fight.step();
    FightManager::CurChapter = support::kPlainChapter;
    FightManager::CurLevel = 1;
    FightManager::checkSceneClick();
    for (int i = 0; i < 37; ++i) fight.tap({270, 300});
    FightManager::sendClickNum();
    // The 37 taps are reported as 30, the highest band they reached. The stage is written as 2 *
    // 1000 + 1.
    EXPECT_EQ(platform::designAnalytics().file.read().back(), "design id=Cpclick:2001:30");
    // Counting stops until the next fight starts it again.
    for (int i = 0; i < 3; ++i) fight.tap({270, 300});
    EXPECT_EQ(FightManager::sceneClickNum, 0);
}

// Taps land on the fight's view, where nothing of the lobby is in the way.
TEST(FightTaps, TheTapGuideComesAfterEnoughTapsOnTheFirstStage) {
    FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    // Ends the check that belongs to the stage just entered, so that a new one can start under the
    // chapter, level and wave set here.
    FightManager::endCheck();
    FightManager::CurChapter = 1;
    FightManager::CurLevel = 1;
    FightManager::setCurMaxWave(2);
    auto& heard = support::NotificationLog::of(NotificationIDs::ID_MaHuaTextGuide);
    FightManager::startCheck();
    // Seven taps are one too few; the eighth brings the guide.
    for (int i = 0; i < 7; ++i) fight.tap({270, 300});
    EXPECT_TRUE(heard.empty());
    fight.tap({270, 300});
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(FightManager::isPopGuide);
    // Eight more would be enough for a second guide if the count began again, but it is shown
    // once.
    for (int i = 0; i < 8; ++i) fight.tap({270, 300});
    EXPECT_EQ(heard.size(), 1u);
}

TEST(FightTaps, OnLaterStagesOnlyTapsAtAMonsterCount) {
    FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    FightManager::CurChapter = support::kPlainChapter;
    FightManager::CurLevel = 1;
    FightManager::startCheck();
    // More taps than bring the guide on the first stage, at a point where no monster stands.
    for (int i = 0; i < 10; ++i) fight.tap({270, 300});
    EXPECT_EQ(FightManager::_clickNum, 0);
    EXPECT_FALSE(FightManager::isPopGuide);
}

}  // namespace
}  // namespace GameWorld
