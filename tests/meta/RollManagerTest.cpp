/*
 * These tests cover the lucky wheel of RollManager: its cooldown, the choice of a wheel for each
 * stage, and the odds of a spin. They set the player's spin count and last spin time directly and
 * call UpdateTime so that the manager takes them in. Results of spins are read from the log of
 * ID_RollReward notifications.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "meta/DataManager.h"
#include "meta/RollManager.h"
#include "support/game/GameDriver.h"
#include "support/game/NotificationLog.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::kEmptyScene;

TEST(LuckyRoll, TheCooldownRunsOutOrEndsWithTheDay) {
    GameDriver game({.scene = kEmptyScene});
    const int wait = GlobalConfigManager::ChapterCfg2()->Roll->time[1];
    const auto spinAt = [&](int time) {
        game.player().roll_num = 1;
        game.player().roll_time = time;
        RollManager::UpdateTime();
    };
    // The last spin is placed so that three seconds of waiting remain. After 2.5 seconds the
    // cooldown still holds, and after 3.5 it is over.
    spinAt(GlobalFunction::nowTime() - wait + 3);
    game.stepSeconds(2.5f);
    EXPECT_TRUE(RollManager::IsCd());
    game.stepSeconds(1);
    EXPECT_FALSE(RollManager::IsCd());

    spinAt(GlobalFunction::nowTime());
    // A count of 0 is what a new day leaves behind. It must lift the cooldown although the last
    // spin was only just made.
    game.player().roll_num = 0;
    RollManager::UpdateTime();
    EXPECT_FALSE(RollManager::IsCd());
}

TEST(LuckyRoll, EveryStageHasAWheelOfSixSegments) {
    GameDriver game({.scene = kEmptyScene});
    const auto& wheels = GlobalConfigManager::ChapterCfg2()->Roll->chapterReward;
    // Each wheel is filed under an upper stage key, so 1006 and 1999 share wheel 1999. Comparing
    // addresses proves that it is the same table row and not an equal copy.
    for (const auto& [stage, wheel] : {std::pair{1006, 1999}, {1999, 1999}, {2001, 2999}, {9001, 2999}}) {
        EXPECT_EQ(&RollManager::GetChapterRewards(stage), &wheels[wheel]);
        game.player().chapter = stage;
        std::vector<int> segments;
        for (const auto* prize : RollManager::GetRewards()) segments.push_back(prize->index);
        EXPECT_THAT(segments, testing::ElementsAre(1, 2, 3, 4, 5, 6));
    }
}

TEST(LuckyRoll, ASpinDrawsAGroupAndThenAThresholdUnlessItIsRefused) {
    GameDriver game({.scene = kEmptyScene});
    const auto& spins = support::NotificationLog::of(NotificationIDs::ID_RollReward);
    constexpr int kSpins = 2000;
    for (int spin = 0; spin < kSpins; ++spin) RollManager::OnRollHandler();

    const auto segmentOf = [](const Value& spin) { return spin.toInt(); };
    // A segment's share is the chance of its group times its chance within the group. Segment 1
    // gets 0.85 * 0.35 = 0.2975, about 595 of 2000 spins, and may miss that by 60.
    const std::pair<int, double> shares[] = {{1, 0.85 * 0.35}, {4, 0.85 * 0.2}, {5, 0.15 * 0.7}, {6, 0.15 * 0.3}};
    for (const auto& [segment, share] : shares) {
        EXPECT_NEAR(std::ranges::count(spins, segment, segmentOf), share * kSpins, 0.03 * kSpins) << segment;
    }

    // Two refusals are tried, first with the day's spins used up and then during the cooldown.
    // Neither may announce a prize, so the log keeps its length.
    game.player().roll_num = GlobalConfigManager::ChapterCfg2()->Roll->num;
    RollManager::OnRollHandler();
    game.player().roll_num = 1;
    game.player().roll_time = GlobalFunction::nowTime();
    RollManager::UpdateTime();
    RollManager::OnRollHandler();
    EXPECT_EQ(countOf(spins), kSpins);
}

}  // namespace
}  // namespace GameWorld
