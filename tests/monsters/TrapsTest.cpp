// The nail trap in a running fight: a zombie whose ragdoll reaches into the box with many colliders is hurt once for
// each recharge.
#include <gtest/gtest.h>

#include "fight/run/FightManager.h"
#include "monsters/MonsterObject.h"
#include "support/game/MonsterKinds.h"

namespace GameWorld {
namespace {

using support::KindCase;
using support::KindFight;

constexpr int kNailTrap = 2505;
constexpr int kTrapDamage = 25;  // its attack

TEST(NailTrap, HurtsAZombieOnceForEachRecharge) {
    const KindCase kind{.name = "Nails", .monster = kNailTrap, .stage = kNailTrap};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> trap = fight.nextLife(false, 30);
    ASSERT_TRUE(trap);
    Ref<MonsterObject> zombie;
    for (const Ref<MonsterObject>& other : KindFight::livingMonsters()) {
        if (other != trap) zombie = other;
    }
    ASSERT_TRUE(zombie);
    // Every drop of its hit points while it crosses the trap, and when.
    std::vector<int> drops;
    std::vector<float> times;
    int last = zombie->hp();
    float clock = 0;
    constexpr float kStep = 0.05f;
    for (; clock < 20 && zombie->getCurPosition().z > trap->getCurPosition().z - 2; clock += kStep) {
        fight.stepSeconds(kStep);
        if (zombie->hp() < last) {
            drops.push_back(last - zombie->hp());
            times.push_back(clock);
        }
        last = zombie->hp();
    }
    ASSERT_GE(drops.size(), 2u) << "it is hurt more than once on its way across";
    for (size_t i = 0; i < drops.size(); ++i) {
        EXPECT_EQ(drops[i], kTrapDamage) << "one hit, however many of its limbs are in the box";
        if (i > 0) {
            EXPECT_GE(times[i] - times[i - 1], trap->MonsterCfg->att_inte - kStep) << "once for each recharge";
        }
    }
}

}  // namespace
}  // namespace GameWorld
