/*
 * Checks when a boss's entrance close-up may start. A request made with startEntryCloseUp stays
 * pending while another close-up runs or the gun's view is turning, and closered turns true when
 * it gets its turn.
 */
#include <gtest/gtest.h>

#include "fight/run/CloseUpManager.h"
#include "fight/weapons/GunManager.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

constexpr int kMelonKing = 2079;
constexpr int kKingsEntrance = 2079;

class MonsterCloseUp : public testing::Test {
protected:
    MonsterCloseUp() {
        boss->MonsterCfg = MonsterManager::GetMonsterCfg(kMelonKing);
        boss->isBoss = true;
        boss->close = kKingsEntrance;
    }

    support::GameDriver game{{.scene = support::kEmptyScene}};
    // Declared after the driver, so the boss is made once the driver is up and its reference is
    // let go first.
    Ref<MonsterObject> boss = makeRef<MonsterObject>();
};

TEST_F(MonsterCloseUp, ABossWaitsForTheRunningCloseUpAndThenEntersOnce) {
    CloseUpManager::isRun = true;
    boss->startEntryCloseUp();
    game.step(30);
    EXPECT_FALSE(boss->closered);

    CloseUpManager::isRun = false;
    GunManager::Instance().waitingAngle = true;
    game.step(30);
    EXPECT_FALSE(boss->closered) << "nor while the view turns";

    GunManager::Instance().waitingAngle = false;
    ASSERT_TRUE(game.stepUntil([&] { return boss->closered; }, 60));
    // Clearing the flag exposes a second entrance: a request still pending would set it again
    // within the next 30 steps.
    boss->closered = false;
    game.step(30);
    EXPECT_FALSE(boss->closered) << "it does not try again once it has played";
}

TEST_F(MonsterCloseUp, AMonsterWithoutAnEntranceHasNone) {
    boss->close = 0;
    boss->startEntryCloseUp();
    game.step(30);
    EXPECT_FALSE(boss->closered);
    EXPECT_FALSE(boss->canplayCloser());
}

}  // namespace
}  // namespace GameWorld
