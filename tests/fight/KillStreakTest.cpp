/*
 * Feeds kills to the ContinueKillManager singleton and checks its counting, rewards, time window
 * and resume record through its fields and FightManager::TempGold. A kill adds a step to
 * combeItems; one that reaches a rewarded count is marked as a grade, and pays only if that count
 * has not yet paid in this fight. disposed() closes the fight for the streak, while save() before
 * it and init() after it carry the count over.
 */
#include <gmock/gmock.h>

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "monsters/MonsterObject.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::kEmptyScene;

/// A stage of the plain chapter, whose streak rewards pay at 5 and 10 kills.
void onStage(int chapter, int level) {
    FightManager::CurChapter = chapter;
    FightManager::CurLevel = level;
    // TempGold is static and the tests compare it with exact sums, so it has to start from zero.
    FightManager::TempGold = 0;
}

// Maps a kill count to its reward row. The gold stands at index 2 of the row, so the expected
// amount is read from the table instead of being fixed here.
const CfgMap<int, IntList>& rewards() {
    return GlobalConfigManager::ChapterCfg2()->kill->drop[1].num;
}

// No game time is stepped between the kills, so the window cannot run out inside the loop.
void kills(ContinueKillManager& streak, MonsterObject& monster, int count) {
    for (int i = 0; i < count; ++i) {
        streak.start();
        streak.addKill(monster);
    }
}

TEST(KillStreak, ACountPaysOncePerFightAndEveryKillIsQueued) {
    GameDriver game({.scene = kEmptyScene});
    onStage(2, 1);
    const Ref<MonsterObject> zombie = makeRef<MonsterObject>();
    ContinueKillManager& streak = ContinueKillManager::Instance();
    ASSERT_EQ(&streak, &Singtone<ContinueKillManager>::Instance()) << "one streak, however it is reached";
    const int gold = rewards().valueOr(5).valueOr(2);
    ASSERT_GT(gold, 0);

    kills(streak, *zombie, 5);
    EXPECT_EQ(FightManager::TempGold, gold);
    ASSERT_EQ(streak.combeItems.size(), 5u);
    EXPECT_TRUE(streak.combeItems.back().isGrade);
    EXPECT_TRUE(streak.combeItems.back().isSend);
    EXPECT_FALSE(streak.combeItems.front().isGrade);

    // The extra 0.2 seconds carries the clock past the end of the window, not just onto its edge.
    game.stepSeconds(GlobalConfigManager::ChapterCfg2()->kill->cd + 0.2f);
    EXPECT_FALSE(streak.isStart) << "the window has run out";
    EXPECT_EQ(streak.kill, 0);

    kills(streak, *zombie, 5);
    EXPECT_EQ(FightManager::TempGold, gold) << "a second streak of 5 shows its grade but pays nothing";
    EXPECT_TRUE(streak.combeItems.back().isGrade);
    EXPECT_FALSE(streak.combeItems.back().isSend);

    streak.disposed();
    EXPECT_TRUE(streak.combeItems.empty()) << "the next fight's screen must not play this one's steps";
    kills(streak, *zombie, 5);
    // TempGold was never reset in between, so the three streaks add up to gold + 0 + gold.
    EXPECT_EQ(FightManager::TempGold, 2 * gold) << "a new fight pays again";
}

TEST(KillStreak, AStageBeforeEveryRowHasNoRewards) {
    GameDriver game({.scene = kEmptyScene});
    onStage(1, 0);
    const Ref<MonsterObject> zombie = makeRef<MonsterObject>();
    ContinueKillManager& streak = ContinueKillManager::Instance();
    EXPECT_EQ(streak.getDropList(), nullptr);
    // Ten kills pass both counts that pay on the other stage, 5 and 10.
    kills(streak, *zombie, 10);
    EXPECT_EQ(FightManager::TempGold, 0);
    EXPECT_FALSE(streak.combeItems.back().isGrade);
}

TEST(KillStreak, AClockAtRestHoldsTheWindowAndTheRecordCarriesIt) {
    GameDriver game({.scene = kEmptyScene});
    onStage(2, 1);
    DataManager::fight = makeRef<FightData>();
    const Ref<MonsterObject> zombie = makeRef<MonsterObject>();
    ContinueKillManager& streak = ContinueKillManager::Instance();
    kills(streak, *zombie, 5);
    streak.timeStep = 0;
    const float left = streak.curCD;
    // Three times the window's length would end the streak if the clock were running.
    game.stepSeconds(GlobalConfigManager::ChapterCfg2()->kill->cd * 3);
    EXPECT_TRUE(streak.isStart);
    EXPECT_EQ(streak.curCD, left);
    streak.timeStep = 1;
    game.step(10);
    EXPECT_LT(streak.curCD, left);

    streak.save();
    EXPECT_EQ(DataManager::fight->kill, 5);
    streak.disposed();
    streak.init();
    EXPECT_TRUE(streak.hasLastData);
    EXPECT_FALSE(streak.canSendAwd(5)) << "a resumed fight does not pay a count twice";
    kills(streak, *zombie, 1);
    EXPECT_EQ(streak.kill, 6) << "the restored streak goes on";
}

}  // namespace
}  // namespace GameWorld
