#include <gtest/gtest.h>

#include "fight/run/FightManager.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

using State = EAnimatorState;

TEST(MonsterAttack, ABruteSwipesAtThePlayer) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> brute = MonsterManager::CreateMonsterByid(2075, true, {0.6f, 0, 7}, {});
    ASSERT_TRUE(fight.idleUntil([&] { return brute->isInitized; }, 5));
    // The set-up does not yet mark a model's own controller as ready, so nothing of it would play.
    if (!brute->initanictrcple) {
        brute->AnimatorControllerInitComple();
        brute->playAnimation(brute->curState, true);
    }
    ASSERT_TRUE(fight.idleUntil([&] { return brute->curState == State::Attack_end; }, 30));
    fight.stepSeconds(0.45f);
    fight.savePicture("monster-ai-swipe");
}

}  // namespace
}  // namespace GameWorld
