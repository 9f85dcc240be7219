/*
 * Puts one monster into a running stage, waits for it to reach a chosen state of its own accord or
 * after a hit, and saves a picture of that moment. Both tests get their monster from the same
 * helper, which hands it over only once it is initialised.
 */
#include <gtest/gtest.h>

#include "fight/run/FightManager.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

using State = EAnimatorState;

// Answers null if the monster is still not initialised at the limit of 5, so callers assert on the
// result before using it.
Ref<MonsterObject> spawn(support::FightStart& fight, int id, Vec3 at) {
    const Ref<MonsterObject> monster = MonsterManager::CreateMonsterByid(id, true, at, {});
    if (!fight.idleUntil([&] { return monster->isInitized; }, 5)) return nullptr;
    return monster;
}

TEST(MonsterAttack, ABruteSwipesAtThePlayer) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> brute = spawn(fight, 2075, {0.6f, 0, 7});
    ASSERT_TRUE(brute);
    ASSERT_TRUE(fight.idleUntil([&] { return brute->curState == State::Attack_end; }, 30));
    fight.stepSeconds(0.45f);
    fight.savePicture("monster-ai-swipe");
}

TEST(MonsterAttack, TheMelonKingGuardsItsHead) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> boss = spawn(fight, 2079, {0, 0, 9});
    ASSERT_TRUE(boss);
    ASSERT_TRUE(fight.idleUntil([&] { return boss->emergeEnd; }, 30));
    // The hit waits for emergeEnd, and the guard state is looked for only after it.
    boss->UpdateKeepDamage("Bip001 Head", 500);
    ASSERT_TRUE(fight.idleUntil([&] { return boss->curState == State::Defense_Up_loop; }, 20));
    fight.stepSeconds(0.3f);
    fight.savePicture("monster-ai-guard");
}

}  // namespace
}  // namespace GameWorld
