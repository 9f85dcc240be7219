/*
 * Checks how a fight is paused and when its record reaches the disk. FightManager has two pauses:
 * pauseOther sets PauseOther and stops what runs at the rate of Timerate, while pause sets
 * TimePause and brings the clock's time scale to 0. The tests mostly use pretendFighting to fill
 * in the static state without loading a stage, then step time or send the game to the background
 * and back. Whether a save took place is read from the existence of the record's file.
 */
#include <gtest/gtest.h>

#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Files.h"
#include "platform/core/Timers.h"
#include "support/Process.h"
#include "support/game/FightStart.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using support::FightStart;

/// A fight as far as pausing and saving care: running, with a player and a record.
void pretendFighting(int level) {
    FightManager::isFighting = true;
    FightManager::CurChapter = support::kPlainChapter;
    FightManager::CurLevel = level;
    FightManager::_player = makeRef<PlayerObject>();
    DataManager::fight = makeRef<FightData>();
    // The stage is held twice, by FightManager and by the record, and both have to name the same
    // one.
    DataManager::fight->chapter = support::kPlainChapter;
    DataManager::fight->chapter_level = level;
}

// Counts one beat of 0.1 s on three clocks: real time, scaled game time, and game time at the
// fight's own rate. A copy serves as the baseline for later differences.
struct Ticks {
    int real = 0, game = 0, fight = 0;
};

// The timers are endless and hold a reference to the counter, so it must outlive their last tick.
void countTicks(Ticks& ticks) {
    timers().add(0.1f, Timers::kEndless, {forever, [&ticks] { ++ticks.real; }});
    timers().add(0.1f, Timers::kEndless, {forever, [&ticks] { ++ticks.game; }}, {.scaled = true});
    // The rate is passed as a function, so a pause that begins after the timer was added still
    // reaches it.
    timers().add(0.1f, Timers::kEndless, {forever, [&ticks] { ++ticks.fight; }},
                 {.scaled = true, .rate = &FightManager::Timerate});
}

TEST(FightPause, TheSoftPauseStopsTheFightAndTheFullPauseStopsGameTime) {
    FightStart fight;
    pretendFighting(2);
    std::vector<std::pair<bool, bool>> heard;
    FightManager::PauseCallBack.add(forever, [&](bool time, bool other) { heard.emplace_back(time, other); });
    Ticks ticks;
    countTicks(ticks);
    fight.stepSeconds(1);
    const Ticks before = ticks;
    // A second holds about ten beats; asking for 8 leaves room for how they fall on the frames.
    EXPECT_GE(before.fight, 8);

    FightManager::pauseOther(true);
    fight.stepSeconds(1);
    EXPECT_EQ(ticks.fight, before.fight);
    EXPECT_GE(ticks.game - before.game, 8);
    EXPECT_GE(ticks.real - before.real, 8);

    FightManager::pauseOther(false);
    FightManager::pause(true);
    const Ticks paused = ticks;
    fight.stepSeconds(1);
    EXPECT_EQ(clocks().timeScale(), 0);
    EXPECT_LE(ticks.game - paused.game, 1);
    EXPECT_LE(ticks.fight - paused.fight, 1);
    EXPECT_GE(ticks.real - paused.real, 8);

    FightManager::pause(false);
    fight.stepSeconds(1);
    EXPECT_GE(ticks.fight - paused.fight, 8);
    // Each pair is (full pause, soft pause), one for each of the four calls in their order: soft
    // on, soft off, full on, full off.
    const std::vector<std::pair<bool, bool>> expected{{false, true}, {false, false}, {true, false}, {false, false}};
    EXPECT_EQ(heard, expected);
}

TEST(FightPause, ADeadPlayerRefusesTheSoftPauseButNotTheFullOne) {
    FightStart fight;
    pretendFighting(2);
    FightManager::_player->isDead = true;
    FightManager::pauseOther(true);
    EXPECT_FALSE(FightManager::PauseOther);
    // The refusal leaves the fight's rate at 1, so its timers run on.
    EXPECT_EQ(FightManager::Timerate(), 1);
    FightManager::pause(true);
    EXPECT_TRUE(FightManager::TimePause);
}

TEST(FightPause, GoingToTheBackgroundPausesAndWritesBothRecords) {
    struct Case {
        int level;
        int suppressions;
        bool pausesItself;  ///< without the pause screen
    };
    // Level 1 sets both pauses at once. Level 2 has set neither by the time of the check, with or
    // without a suppression, yet the record is written in all three cases.
    for (const Case& c : {Case{1, 0, true}, Case{2, 0, false}, Case{2, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", suppressions " << c.suppressions);
        // The suppression count and the pause flags are static, so a shared process would carry
        // them from one case into the next.
        support::inOwnProcess([&] {
            FightStart fight;
            // A file left from before would pass for a save; the check after the step shows that
            // it is gone and that stepping alone writes none.
            remove(DataManager::fightFilePath());
            pretendFighting(c.level);
            for (int i = 0; i < c.suppressions; ++i) FightManager::addPauseNum();
            fight.step();
            ASSERT_FALSE(exists(DataManager::fightFilePath()));
            fight.background();
            EXPECT_TRUE(exists(DataManager::fightFilePath()));
            EXPECT_EQ(FightManager::TimePause, c.pausesItself);
            EXPECT_EQ(FightManager::PauseOther, c.pausesItself);
            fight.foreground();
            fight.step(3);
            // A first stage carries on by itself, and may be saved for the rest of the fight.
            EXPECT_FALSE(FightManager::TimePause);
            EXPECT_EQ(FightManager::_applicationPause, c.level == 1);
        });
    }
}

TEST(FightPause, WithTheSeventhGunInHandTheBackgroundNeitherPausesNorSaves) {
    FightStart fight;
    pretendFighting(2);
    FightManager::_player->weapon_load = 701;
    fight.background();
    EXPECT_FALSE(FightManager::TimePause);
    EXPECT_FALSE(FightManager::PauseOther);
    EXPECT_FALSE(exists(DataManager::fightFilePath()));
    fight.foreground();
    fight.step();
    EXPECT_FALSE(PanelMgr::IsShow("DFightPausePanel"));
}

TEST(FightPause, SavesAreDroppedMidFightAndAllowedOnceTheResultStarts) {
    FightStart fight;
    pretendFighting(2);
    DataManager::saveFightData(false, true);
    EXPECT_FALSE(exists(DataManager::fightFilePath()));
    // The two save calls are identical, so this flag alone decides between dropping and writing.
    FightManager::_result = true;
    DataManager::saveFightData(false, true);
    EXPECT_TRUE(exists(DataManager::fightFilePath()));
}

TEST(FightPause, SuppressionsCountDownToZeroAndNoFurther) {
    FightManager::addPauseNum();
    FightManager::subPauseNum();
    // There is nothing left to take away. At -1 the next addPauseNum() would only get back to 0
    // and suppress nothing.
    FightManager::subPauseNum();
    EXPECT_EQ(FightManager::_notPopPausePanel, 0);
}

}  // namespace
}  // namespace GameWorld
