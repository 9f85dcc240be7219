// The ends of the special kinds' own clips, each seen in a fight on the kind's test stage.
#include <gtest/gtest.h>

#include "monsters/MonsterObject.h"
#include "monsters/kinds/Watermelon.h"
#include "platform/physics/RigidBody.h"
#include "support/game/MonsterKinds.h"

namespace GameWorld {
namespace {

using S = EAnimatorState;
using support::KindCase;
using support::KindFight;

/// The first life of the fight's kind, once the fight is entered.
Ref<MonsterObject> firstLife(KindFight& fight, bool fire) {
    if (!fight.enter()) return nullptr;
    return fight.nextLife(fire, 30);
}

// A spring trap that has come in stands at rest, not in its entry pose.
TEST(KindAnimationEnds, TheSpringTrapRestsOnceIn) {
    const KindCase kind{.name = "SpringTrap", .monster = 2507, .stage = 2507};
    KindFight fight(kind);
    const Ref<MonsterObject> trap = firstLife(fight, false);
    ASSERT_TRUE(trap);
    ASSERT_TRUE(fight.fightUntil([&] { return trap->emergeEnd; }, false, 30));
    fight.stepSeconds(0.1f);
    EXPECT_NE(trap->curState, S::Emerge);
}

// A watermelon whose roll ends stands up: its body no longer turns, and it may cast again.
TEST(KindAnimationEnds, AWatermelonStandsUpWhenItsRollEnds) {
    const KindCase kind{.name = "Watermelon", .monster = 2508, .stage = 2508};
    KindFight fight(kind);
    const Ref<MonsterObject> melon = firstLife(fight, true);
    ASSERT_TRUE(melon);
    bool ending = false;
    ASSERT_TRUE(fight.fightUntil(
        [&] {
            if (melon->isDead) return true;
            const bool now = melon->curState == S::Elude_end;
            if (ending && !now) return true;
            ending = now;
            return false;
        },
        true, 60))
        << "its roll ended";
    ASSERT_FALSE(melon->isDead);
    ASSERT_TRUE(melon->rigidbody);
    const auto rotation = static_cast<unsigned>(Freeze::Rotation);
    EXPECT_EQ(static_cast<unsigned>(melon->rigidbody->freeze) & rotation, rotation);
    EXPECT_TRUE(melon->isskillcomplete());
}

}  // namespace
}  // namespace GameWorld
