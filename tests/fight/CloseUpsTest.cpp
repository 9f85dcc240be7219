/*
 * Runs a camera close-up from start to end and checks its effect on the camera, the streak's clock
 * and the callbacks. The first test edits a row of the loaded configuration, starts the view with
 * Closer and advances game time in steps. The view then ends either through Restore, which reports
 * back once, or through the fight's exit, which drops it before the arrival callback has run. The
 * manager's state is static, so both tests read the outcome straight from it.
 */
#include <gmock/gmock.h>

#include "data/config/CloseUpCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightManager.h"
#include "platform/animation/CameraBrain.h"
#include "support/game/FightStart.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using Closeups = CloseUpManager;

constexpr int kRow = 2126;

CloseUpCfg::C_c_CloseUpCfg& row() {
    return GlobalConfigManager::CloseUpCfg()->cfg[kRow];
}

TEST(CloseUps, TheViewCutsInAndTheEndsRunOnRealTime) {
    GameDriver game;
    ASSERT_TRUE(Closeups::MainCameraCM2 && Closeups::MainCameraBrain);
    FightManager::isFighting = true;
    row().style_s = 1;
    row().time_s = 0.5f;
    row().resct = 0;
    Node& target = Node::create("Target");
    target.setPosition({0, 1, 6});
    int arrived = 0;
    Closeups::Closer(&target, kRow, Value(), Action(forever, [&] { ++arrived; }), true, true, false);
    EXPECT_TRUE(Closeups::isRun);
    EXPECT_TRUE(Closeups::MainCameraCM2->isActive());
    EXPECT_EQ(Closeups::MainCameraBrain->defaultBlend.style, BlendStyle::Cut);
    EXPECT_EQ(ContinueKillManager::Instance().timeStep, 0) << "a pausing close-up stops the streak's clock";

    // The callback is due after 0.5 s of blend plus 0.2 s, at 0.7 s: not yet at 0.6 s, done at 0.8
    // s.
    game.stepSeconds(0.6f);
    EXPECT_EQ(arrived, 0);
    game.stepSeconds(0.2f);
    EXPECT_EQ(arrived, 1) << "0.2 s after the blend";
    game.stepSeconds(3);
    EXPECT_TRUE(Closeups::isRun) << "without `resct` it stays until someone restores it";

    int back = 0, second = 0;
    Closeups::Restore(Action(forever, [&] { ++back; }));
    Closeups::Restore(Action(forever, [&] { ++second; }));
    EXPECT_FALSE(Closeups::MainCameraCM2->isActive());
    ASSERT_TRUE(game.stepUntil([] { return !Closeups::isRun; }, 5));
    EXPECT_EQ(back, 1);
    EXPECT_EQ(second, 0) << "a second return while returning is ignored";
    EXPECT_EQ(ContinueKillManager::Instance().timeStep, 1);
}

TEST(CloseUps, LeavingTheFightDropsARunningCloseUp) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    Node& target = Node::create("Target");
    int arrived = 0;
    Closeups::Closer(&target, kRow, Value(), Action(forever, [&] { ++arrived; }), false, true, true);
    // Raised by hand so that exit has something to clear; the 3 s that follow would let a
    // surviving close-up arrive.
    FightManager::IscloseMonster = true;
    FightManager::exit();
    fight.stepSeconds(3);
    EXPECT_EQ(arrived, 0);
    EXPECT_FALSE(Closeups::isRun);
    EXPECT_FALSE(FightManager::IscloseMonster) << "else the next fight's gun never aims";
    EXPECT_FALSE(Closeups::MainCameraCM2->isActive());
}

}  // namespace
}  // namespace GameWorld
