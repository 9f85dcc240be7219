/*
 * These tests cover daily and growth tasks, activity chests, the mailbox, the sign-in calendar and
 * the wording of times. Progress enters through updateTask, which feeds the daily and the growth
 * count alike, and receiveAward pays a finished step and adds its points for the day. Those points
 * in turn open the chests. Tests about a change of day move the clock or start a new process from
 * the saved data.
 */
#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/SigninCfg.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/MailManager.h"
#include "meta/SigninManager.h"
#include "meta/TaskManager.h"
#include "meta/TimeToolManager.h"
#include "support/Process.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::inOwnProcess;
using Tasks = TaskManager;

constexpr int kFights = static_cast<int>(Tasks::ETaskType::Num_Combat_Level);
constexpr float kTickSeconds = 5.1f;

support::DriverOptions startingAt(DateTime clock = {2024, 5, 15, 12, 0, 0}) {
    return {.scene = support::kEmptyScene, .clock = clock};
}

/// Runs `claim` twice, and expects the first of the rows to be paid once.
template <class Claim>
void expectPaidOnce(const IntRows& rows, Claim claim) {
    // Row 0 is a filler, so rows[1] is the first award, with the item's id in [1] and the amount
    // in [2]. The award must be claimable when this is called, and no further row may hold the
    // same item, or the count would not match.
    const auto item = static_cast<int16_t>(rows[1][1]);
    const int before = PlayerManager::getItemNum(item);
    claim();
    claim();
    EXPECT_EQ(PlayerManager::getItemNum(item), before + rows[1][2]);
}

void finishDailyTask(int kind) {
    // The need is read from the table, so one update is enough to finish the first step. Claiming
    // it also adds its points to the day's total.
    Tasks::updateTask(static_cast<Tasks::ETaskType>(kind), Tasks::getTaskNeed(kind, Tasks::Daily, 1));
    Tasks::receiveAward(kind, Tasks::Daily, 1);
}

TEST(Tasks, OneCountServesTheDayAndEveryGrowthTier) {
    GameDriver game(startingAt());
    // After this update with 0 the count stands at 1. The later update by need - 1 therefore
    // reaches the second growth tier exactly: for a need of 10, 1 + 9.
    Tasks::updateTask(Tasks::ETaskType::Num_Combat_Level, 0);
    // This claim comes too early and must change nothing; the state is still InProgress
    // afterwards.
    Tasks::receiveAward(kFights, Tasks::Daily, 1);
    EXPECT_EQ(Tasks::getTaskNum(kFights, Tasks::Growth), 1);
    EXPECT_EQ(Tasks::getTaskState(kFights, Tasks::Daily, 1), Tasks::InProgress);
    EXPECT_FALSE(Tasks::hasReadDily() || Tasks::hasReadGrow());

    Tasks::updateTask(Tasks::ETaskType::Num_Combat_Level, Tasks::getTaskNeed(kFights, Tasks::Growth, 2) - 1);
    EXPECT_TRUE(Tasks::hasReadDily());
    expectPaidOnce(*Tasks::getTaskAward(kFights, Tasks::Daily, 1),
                   [] { Tasks::receiveAward(kFights, Tasks::Daily, 1); });
    EXPECT_EQ(Tasks::getDailyPoint(), Tasks::getTaskPoint(kFights, Tasks::Daily, 1));

    for (const int tier : {1, 2}) {
        EXPECT_TRUE(Tasks::hasReadGrow());
        expectPaidOnce(*Tasks::getTaskAward(kFights, Tasks::Growth, tier),
                       [=] { Tasks::receiveAward(kFights, Tasks::Growth, tier); });
    }
    EXPECT_FALSE(Tasks::hasReadDily() || Tasks::hasReadGrow());
}

TEST(Tasks, CountersAndPointsStopAtTheirMaximum) {
    GameDriver game(startingAt());
    // The points end at 255, the most that their 8 bits hold, instead of wrapping round to a small
    // number. In the same way 30000 + 30000 must stop at 32767.
    game.player().dailyPoint = 250;
    for (int i = 0; i < 2; ++i) Tasks::updateTask(Tasks::ETaskType::Num_Combat_Level, 30000);
    Tasks::receiveAward(kFights, Tasks::Daily, 1);
    EXPECT_EQ(Tasks::getTaskNum(kFights, Tasks::Growth), 32767);
    EXPECT_EQ(Tasks::getDailyPoint(), 255);
}

TEST(Tasks, AStageTaskIsJudgedByStarsOnceThePlayersLevelAllowsIt) {
    constexpr int kStageKind = static_cast<int>(Tasks::ETaskType::Level_Through);
    GameDriver game(startingAt());
    TaskCfg::C_t_task task{.plevel = 2, .show = kStageKind};
    // The condition names stage 1-1 and two stars. The update by 9 further down has no influence
    // on it: the state follows the player's level first and then the stars stored for the stage.
    task.condition.create().level = {0, 0, stageKey(1, 1), 2};
    GlobalConfigManager::TaskCfg()->day.edit()[kStageKind] = {{}, task};
    Tasks::updateTask(Tasks::ETaskType::Level_Through, 9);

    EXPECT_EQ(Tasks::getTaskState(kStageKind, Tasks::Daily, 1), Tasks::Locked);
    game.player().level = 2;
    EXPECT_EQ(Tasks::getTaskState(kStageKind, Tasks::Daily, 1), Tasks::InProgress);
    game.player().chapterStar = {{2}};
    EXPECT_EQ(Tasks::getTaskState(kStageKind, Tasks::Daily, 1), Tasks::Claimable);
    // The number of arguments selects the wording: a single value is a count of stars, while {1,
    // 4, 1} names stage 1-4.
    EXPECT_EQ(Tasks::getTaskDesc(kStageKind, {2}), "Stars to win on the stage: 2");
    EXPECT_EQ(Tasks::getTaskDesc(kStageKind, {1, 4, 1}), "Clear stage 1-4");
}

TEST(Tasks, TheDailyTasksOpenEveryChestAndFeedTheActivityAwards) {
    GameDriver game(startingAt());
    game.player().level = 24;
    EXPECT_FALSE(Tasks::getActiveAwd(1));
    for (const Tasks::TaskChain& chain : Tasks::getDayTasks()) {
        // Every daily task must have a text, and finishing the first step of each must bring
        // enough points for the last chest.
        EXPECT_FALSE(Tasks::getTaskDesc(Tasks::kindOf(*chain[0]), {1}).empty());
        finishDailyTask(Tasks::kindOf(*chain[0]));
    }
    ASSERT_GE(Tasks::getDailyPoint(), Tasks::getMaxDailyPoint());

    const TaskCfg& table = *GlobalConfigManager::TaskCfg();
    expectPaidOnce(table.pawd[1].awd[10], [] { Tasks::receiveDailyAwd(1); });
    expectPaidOnce(table.active[1].awd, [] { Tasks::getActiveAwd(1); });
    // Chest 1 was claimed above, so this starts at 2. The mark must stay lit until the last chest
    // is taken.
    for (int chest = 2; chest < table.pawd.size(); ++chest) {
        EXPECT_TRUE(Tasks::hasDailyPointAwd());
        Tasks::receiveDailyAwd(chest);
    }
    EXPECT_FALSE(Tasks::hasDailyPointAwd());
}

TEST(Tasks, TheConsoleResetsWhatItIsAskedTo) {
    GameDriver game(startingAt());
    // Each row gives the argument, the daily state expected afterwards and whether growth
    // survives: 0 clears both, 1 and 3 clear the day alone, and 2 clears growth alone.
    const std::tuple<int, Tasks::State, bool> resets[] = {{0, Tasks::InProgress, false},
                                                          {1, Tasks::InProgress, true},
                                                          {2, Tasks::Claimed, false},
                                                          {3, Tasks::InProgress, true}};
    for (const auto& [reset, daily, keepsGrowth] : resets) {
        SCOPED_TRACE(reset);
        // The rounds share one game. After reset 2 the daily task is still claimed, but the update
        // here raises the growth count again, so the last round has something to keep.
        finishDailyTask(kFights);
        Tasks::GM(reset);
        EXPECT_EQ(Tasks::getTaskState(kFights, Tasks::Daily, 1), daily);
        EXPECT_EQ(Tasks::getDailyPoint() > 0, daily == Tasks::Claimed);
        EXPECT_EQ(Tasks::getTaskNum(kFights, Tasks::Growth) > 0, keepsGrowth);
    }
}

TEST(Tasks, YesterdaysUnclaimedChestIsInTheMailboxAndPaysOnce) {
    inOwnProcess([] {
        GameDriver game(startingAt());
        finishDailyTask(kFights);
        // The points are set to the threshold of chest 2, which is then claimed. Chest 1 is left
        // open on purpose, as the award that has to arrive by mail.
        game.player().dailyPoint = static_cast<uint8_t>(GlobalConfigManager::TaskCfg()->pawd[2].point);
        Tasks::receiveDailyAwd(2);
        DataManager::saveData(true);
    });
    inOwnProcess([] {
        GameDriver game(startingAt({2024, 5, 16, 9, 0, 0}));
        // Some time has to pass before the new day takes effect. It resets the points and the
        // daily task but keeps the growth count.
        game.stepSeconds(kTickSeconds);
        EXPECT_EQ(Tasks::getDailyPoint(), 0);
        EXPECT_EQ(Tasks::getTaskState(kFights, Tasks::Daily, 1), Tasks::InProgress);
        EXPECT_GT(Tasks::getTaskNum(kFights, Tasks::Growth), 0);
        finishDailyTask(kFights);
        DataManager::saveData(true);
    });
    inOwnProcess([] {
        GameDriver game(startingAt({2024, 5, 16, 18, 0, 0}));
        // This is a second start on the same day. The task finished in the morning must still be
        // claimed, or a restart would let it be earned again.
        game.stepSeconds(kTickSeconds);
        EXPECT_EQ(Tasks::getTaskState(kFights, Tasks::Daily, 1), Tasks::Claimed) << "the day began only once";

        MailManager::requestMailList();
        // The list is requested first and read after two steps, once the request has been handled.
        game.step(2);
        ASSERT_EQ(MailManager::mails.size(), 1u);
        expectPaidOnce(*Tasks::getDailyAward(1, 1), &MailManager::allReceive);
        DataManager::saveData(true);
    });
    GameDriver game(startingAt({2024, 5, 16, 19, 0, 0}));
    const int gold = game.player().Money;
    MailManager::requestMailList();
    game.step(2);
    MailManager::allReceive();
    // The mail was claimed and saved in the session before, so claiming again after a restart must
    // add no gold.
    EXPECT_EQ(game.player().Money, gold);
}

TEST(SignIn, PaysOneDayOnEachCalendarDayAndThenEnds) {
    GameDriver game(startingAt({2024, 5, 15, 23, 59, 0}));
    const auto& days = GlobalConfigManager::SigninCfg()->day;
    expectPaidOnce(days[1], [] { SigninManager::getAward(1); });
    // Day 2 is tried on the same date and must be refused; it is reported as Tomorrow.
    SigninManager::getAward(2);
    EXPECT_EQ(SigninManager::canGetAwd(2), SigninManager::Tomorrow);

    game.setClock({2024, 5, 1, 12, 0, 0});
    EXPECT_FALSE(SigninManager::hasRead()) << "a clock set back earns nothing";
    // Two minutes after the first claim a new date has begun. That is enough, because calendar
    // days count and not 24 hours.
    game.setClock({2024, 5, 16, 0, 1, 0});
    EXPECT_TRUE(SigninManager::hasRead());

    for (int day = 2; day < days.size(); ++day) {
        // The visits are three days apart, yet each pays the next day in turn: a gap neither skips
        // an award nor lets two be claimed.
        game.setClock({2024, 6, 3 * day, 12, 0, 0});
        EXPECT_EQ(SigninManager::canGetAwd(day + 1), SigninManager::Later) << "days away skip none";
        expectPaidOnce(days[day], [=] { SigninManager::getAward(day); });
    }
    game.setClock({2025, 1, 1, 12, 0, 0});
    // size() includes the filler row, so this asks for the day after the last one. It must pay
    // nothing, and signinDay stays at the number of real rows.
    SigninManager::getAward(days.size());
    EXPECT_FALSE(SigninManager::hasRead());
    EXPECT_EQ(game.player().signinDay, days.rowCount());
}

TEST(TimeTools, WordDurationsAndCountToTheEndOfTheWeek) {
    using Time = TimeToolManager;
    GameDriver game(startingAt());
    // The limits belong to the smaller unit: 3600 seconds are still 60m and 86400 still 24h. In
    // the last form the second argument limits the fields shown, so 3725 seconds, 1:02:05, become
    // 01:02 with two, while 60 seconds drop the empty hours even with three.
    const std::pair<std::string, const char*> texts[] = {
        {Time::GetHMSBySecondsStr2(0), ""},
        {Time::GetHMSBySecondsStr2(3601), "1h 1s"},
        {Time::GetHMSBySecondsStr3(3600), "60m"},
        {Time::GetHMSBySecondsStr3(86400), "24h"},
        {Time::GetHMSBySecondsStr3(86401), "1d"},
        {Time::GetHMSBySecondsStr4(0, 3), ""},
        {Time::GetHMSBySecondsStr4(45, 1), "45s"},
        {Time::GetHMSBySecondsStr4(60, 3), "01:00"},
        {Time::GetHMSBySecondsStr4(3725, 2), "01:02"},
        {Time::GetHMSBySecondsStr4(3600, 3), "01:00:00"},
    };
    for (const auto& [actual, expected] : texts) EXPECT_EQ(trimmed(actual), expected);

    game.setClock({2023, 6, 28, 0, 0, 0});  // A Wednesday.
    EXPECT_EQ(Time::GetResidueTime(), 86399);
    // Both counts run to the last second, 23:59:59. From the start of Wednesday to the end of
    // Sunday there are five days, less that one second.
    EXPECT_EQ(Time::GetResidueTimeByWeek(), 5 * 86400 - 1);
    game.setClock({2023, 7, 2, 23, 59, 59});
    EXPECT_EQ(Time::GetResidueTimeByWeek(), 0);

    // The local time is set one hour ahead. Without the flag the date is taken as it stands, so
    // midnight on 2 January is 86400; with it the hour is subtracted, so one o'clock gives the
    // same value.
    clocks().setWallClock(0, 3600);
    EXPECT_EQ(Time::GetTimeStamp({1970, 1, 2, 0, 0, 0}), 86400);
    EXPECT_EQ(Time::GetTimeStamp({1970, 1, 2, 1, 0, 0}, true), 86400);
}

}  // namespace
}  // namespace GameWorld
