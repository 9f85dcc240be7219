// A crab comes in with its body and its claws held still; its claws swing free once it clamps the player.
#include <gtest/gtest.h>

#include "fight/run/FightManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Crab.h"
#include "platform/animation/BoneJiggle.h"
#include "platform/physics/RigidBody.h"
#include "support/game/MonsterKinds.h"

namespace GameWorld {
namespace {

using GameWorld::GameScripts::Manager::FightManager;
using support::KindCase;
using support::KindFight;

constexpr int kCrab = 2401;

TEST(CrabClaws, HoldStillUntilItClamps) {
    const KindCase kind{.name = "Crab", .monster = kCrab, .stage = kCrab};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> crab = fight.nextLife(false, 30);
    ASSERT_TRUE(crab);
    ASSERT_TRUE(crab->rigidbody);
    EXPECT_EQ(crab->rigidbody->freeze, Freeze::All) << "its body is held";
    const Handle<BoneJiggle> claws = crab->crab().physicalBoneManager;
    ASSERT_TRUE(claws) << "its claws are found";
    EXPECT_FALSE(claws->isEnabled()) << "and held";
    ASSERT_TRUE(fight.fightUntil([&] { return FightManager::TargetCrab == crab; }, false, 60)) << "it clamps";
    EXPECT_TRUE(claws->isEnabled()) << "its claws swing";
}

}  // namespace
}  // namespace GameWorld
