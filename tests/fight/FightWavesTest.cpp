#include <gtest/gtest.h>

#include "data/config/CfgMapping.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "support/Process.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

using support::FightStart;
using support::kPlainChapter;

/// Sets the stage up without its scene: the wave plan and the record, as the scene change does.
void setUp(int level, int maxWave, int wave, int alive) {
    ASSERT_TRUE(FightManager::EnterChapter(kPlainChapter, level, maxWave));
    FightManager::CurWave = wave;
    FightManager::RefeshWave();
    if (alive > 0) FightManager::UpdateMonsterNum(alive);
}

TEST(FightWaves, TheDecisionFollowsThePlan) {
    struct Case {
        int level, maxWave, wave, alive;
        bool istime;
        int state;
    };
    // Stage 2-1 has three max waves of two, two and one waves; stage 2-15, whose third max wave has one, is the
    // chapter's last.
    const Case cases[] = {
        {1, 1, 1, 2, false, -1},                          // wait for the last monster
        {1, 1, 1, 2, true, 3},                            // the wave's timer moves on regardless
        {1, 1, 2, 0, false, 2},                           // the max wave is over
        {1, 2, 2, 1, true, 2},   {1, 3, 1, 0, false, 1},  // the last row is short: the level ends without the pause
        {1, 4, 1, 0, false, 1},                           // beyond the plan
        {15, 3, 1, 0, false, 0},                          // the chapter's last level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "2-" << c.level << ", max wave " << c.maxWave << ", wave " << c.wave);
        support::inOwnProcess([&] {
            FightStart fight;
            setUp(c.level, c.maxWave, c.wave, c.alive);
            EXPECT_EQ(FightManager::ChapterState(c.istime), c.state);
        });
    }
}

TEST(FightWaves, ALongLastRowPausesAtTheMaxWaveEndBeforeTheResult) {
    FightStart fight;
    setUp(1, 3, 1, 0);
    FloatList& row = GlobalConfigManager::ChapterCfg2()->cfg[kPlainChapter].list[1].reflist[3];
    row.edit().resize(9, 0);
    EXPECT_EQ(FightManager::ChapterState(false), 2);
    EXPECT_EQ(FightManager::GetFltItemTime(), 1);
    row.edit()[8] = 2.5f;
    EXPECT_EQ(FightManager::GetFltItemTime(), 3.5f);
}

TEST(FightWaves, AMaxWaveEndMovesOnAndRecordsIt) {
    FightStart fight;
    setUp(1, 1, 2, 1);
    FightManager::CurMonsterKillNum = 1;
    FightManager::TempGold = 25;
    FightManager::UpdateMonsterNum(-1);
    EXPECT_EQ(FightManager::CurMaxWave(), 2);
    EXPECT_EQ(FightManager::CurWave, 1);
    EXPECT_EQ(DataManager::fight->CurMaxWave, 2);
    EXPECT_EQ(DataManager::fight->Money, 25);
    EXPECT_EQ(DataManager::fight->TotalMoney, 25);
    EXPECT_EQ(FightManager::TempGold, 0);
    EXPECT_EQ(FightManager::MaxWaveCfg, GlobalConfigManager::ChapterLibCfg()->cfg.find(2002));
}

TEST(FightWaves, TheLastMonsterOfAWaveThatMovedOnDecidesNothingMore) {
    FightStart fight;
    setUp(1, 1, 1, 2);
    // The first wave's timer has moved on with both monsters alive; the next spawns after its `dret`.
    FightManager::TimeRefreshMonster();
    ASSERT_EQ(FightManager::CurWave, 2);
    FightManager::UpdateMonsterNum(-2);
    EXPECT_EQ(FightManager::CurMaxWave(), 1);
    EXPECT_EQ(FightManager::CurWave, 2);
}

TEST(FightWaves, ARecordBeyondThePlanResumesAtItsLastRow) {
    FightStart fight;
    DataManager::fight = makeRef<FightData>();
    DataManager::fight->chapter = kPlainChapter;
    DataManager::fight->CurMaxWave = 4;
    ASSERT_TRUE(FightManager::EnterChapter(kPlainChapter, 1, 4));
    EXPECT_EQ(FightManager::CurMaxWave(), 3);
    EXPECT_EQ(FightManager::MaxWaveCfg, GlobalConfigManager::ChapterLibCfg()->cfg.find(2003));
}

TEST(FightWaves, AFreshFightRecordsThePlanItDrew) {
    FightStart fight;
    ASSERT_TRUE(FightManager::EnterChapter(kPlainChapter, 2, 1));
    ASSERT_TRUE(DataManager::fight);
    EXPECT_GE(FightManager::RandListIdx, 1);
    EXPECT_EQ(DataManager::fight->CurRandGroupIndx, FightManager::RandListIdx);
}

// A damaged or hand-edited stage whose plan holds no max wave, read as the tables are: the stage is entered and
// resumed without a fault, and no count of max waves falls below none.
TEST(FightWaves, APlanWithoutMaxWavesIsEnteredAndCountsNone) {
    struct Case {
        int level;
        const char* reflist;
        const char* randlist;
    };
    const Case cases[] = {
        {1, "[]", nullptr},         {1, "[null]", nullptr},          // a fixed plan, empty or of its placeholder alone
        {2, nullptr, "[]"},         {2, nullptr, "[null]"},          // plans to draw from, none there
        {2, nullptr, "[null, []]"}, {2, nullptr, "[null, [null]]"},  // one plan to draw, without max waves
    };
    const auto read = [](const char* text, auto& list) {
        if (text) GameScripts::CfgByClass::mapValue(RawValue::parse(text), list, FieldName());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "2-" << c.level << ", reflist " << (c.reflist ? c.reflist : "as it is")
                                        << ", randlist " << (c.randlist ? c.randlist : "as it is"));
        support::inOwnProcess([&] {
            FightStart fight;
            auto& stage = GlobalConfigManager::ChapterCfg2()->cfg[kPlainChapter].list[c.level];
            read(c.reflist, stage.reflist);
            read(c.randlist, stage.randlist);
            ASSERT_TRUE(FightManager::EnterChapter(kPlainChapter, c.level, 1));
            // Its record is there now, as for a stage that is resumed or played again.
            ASSERT_TRUE(FightManager::EnterChapter(kPlainChapter, c.level, 1));
            EXPECT_GE(FightManager::CurMaxWave(), 0);
            FightManager::passPeople();
            EXPECT_GE(FightManager::CurMaxWave(), 0);
            EXPECT_GE(DataManager::fight->CurMaxWave, 0);
        });
    }
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

using support::FightStart;
using support::kPlainChapter;

/// The last monster of the stage is down: what the next-wave decision sees then.
void clearTheField() {
    FightManager::CurMonsterKillNum = 1;
}

TEST(FightResult, AWonStageIsPaidOnceAndRaisesTheBestStage) {
    FightStart fight;
    const int exp = fight.player().exp + fight.player().level * 1000;
    const int money = fight.player().Money;
    ASSERT_TRUE(FightManager::EnterChapter(kPlainChapter, 1, 3));
    clearTheField();
    DataManager::fight->TotalMoney = 100;
    // The player's death and the last monster's both end the stage.
    FightManager::reach();
    FightManager::reach();
    fight.stepSeconds(2);
    FightManager::result();
    fight.stepSeconds(2);
    EXPECT_TRUE(FightManager::fightResult);
    EXPECT_TRUE(FightManager::Isresult);
    // The success screen pays the stage's gold.
    const auto& stage = *FightManager::LevelCfg;
    EXPECT_EQ(fight.player().Money - money, 100 + roundToInt(stage.gold * 3));
    EXPECT_GT(fight.player().exp + fight.player().level * 1000, exp);
    EXPECT_EQ(fight.player().chapter, kPlainChapter * 1000 + 1);
    EXPECT_EQ(fight.player()._curMaxWave, 0);
    EXPECT_TRUE(FightManager::_PassChapter);
}

TEST(FightResult, TheResultWaitsForTheKillStreaksDisplay) {
    FightStart fight;
    ASSERT_TRUE(FightManager::EnterChapter(kPlainChapter, 1, 3));
    clearTheField();
    std::deque<CombeItem>& shown = ContinueKillManager::Instance().combeItems;
    shown.emplace_back();
    FightManager::reach();
    fight.stepSeconds(3);
    EXPECT_TRUE(FightManager::_result);
    EXPECT_FALSE(FightManager::fightResult);
    // The HUD calls again once its display is over.
    shown.clear();
    FightManager::result();
    fight.stepSeconds(3);
    EXPECT_TRUE(FightManager::fightResult);
}

TEST(FightResult, ADefeatPaysTheMaxWavesWonAndRemembersHowFarItGot) {
    struct Case {
        int maxWave;
        int bestBefore, bestAfter;
    };
    for (const Case& c : {Case{1, 0, 0}, Case{3, 1, 2}, Case{3, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << "max wave " << c.maxWave << ", best " << c.bestBefore);
        support::inOwnProcess([&] {
            FightStart fight({}, [&](auto& player) { player._curMaxWave = uint8_t(c.bestBefore); });
            const int money = fight.player().Money;
            const int furthest = fight.player().chapter;
            ASSERT_TRUE(FightManager::EnterChapter(kPlainChapter, 1, c.maxWave));
            FightManager::UpdateMonsterNum(1);  // one is still standing
            DataManager::fight->TotalMoney = 30;
            FightManager::reach();
            fight.stepSeconds(2);
            const auto& stage = *FightManager::LevelCfg;
            EXPECT_TRUE(FightManager::fightResult);
            EXPECT_FALSE(FightManager::Isresult);
            EXPECT_EQ(fight.player().Money - money, 30 + roundToInt(stage.gold * float(c.maxWave - 1)));
            EXPECT_EQ(fight.player()._curMaxWave, c.bestAfter);
            EXPECT_EQ(fight.player().chapter, furthest) << "a defeat opens no stage";
        });
    }
}

TEST(FightResult, TheLevelsGoldRoundsHalvesToEven) {
    FightStart fight;
    const int money = fight.player().Money;
    ASSERT_TRUE(FightManager::EnterChapter(kPlainChapter, 1, 3));
    clearTheField();
    FightManager::LevelCfg->gold = 12.5f;
    FightManager::reach();
    fight.stepSeconds(2);
    EXPECT_EQ(fight.player().Money - money, 38);
}

}  // namespace
}  // namespace GameWorld
