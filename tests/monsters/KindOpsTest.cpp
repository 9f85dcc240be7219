#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "data/config/SkillCfg.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/SceneProxy.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

using GameWorld::GameScripts::Manager::FightManager;

/// The tomato brute, which has a ragdoll.
constexpr int kBrute = 2075;
/// The sprout, thrown by the strawberry queen's call.
constexpr int kSprout = 2081;
constexpr int kQueenCall = 2405;
/// What the helicopter drops.
constexpr int kBoomer = 315;

class KindOps : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fight.enterStage(1)); }

    Ref<MonsterObject> spawn(int id, Vec3 at) {
        const Ref<MonsterObject> monster = MonsterManager::CreateMonsterByid(id, true, at, {});
        if (!monster || !fight.idleUntil([&] { return monster->isInitized && monster->emergeEnd; }, 10)) return nullptr;
        return monster;
    }

    support::FightStart fight;
};

TEST_F(KindOps, ALaunchedMonsterWaitsForEachLandingTest) {
    const Ref<MonsterObject> launched = spawn(kBrute, {0, 0, 12});
    ASSERT_TRUE(launched);
    ASSERT_TRUE(fight.idleUntil([&] { return launched->CanSpring(); }, 5)) << "its ragdoll follows its body";
    const int hitPoints = launched->_hp;
    launched->SpringFly({0, 1, 0}, 5000, 10, 7);
    fight.stepSeconds(0.05f);
    EXPECT_FALSE(launched->spring.begCheck) << "armed only 0.1 s after the launch";
    ASSERT_TRUE(fight.idleUntil([&] { return !launched->spring.IsSpringTrigg; }, 8)) << "it lands";
    EXPECT_FALSE(launched->spring.begCheck) << "a landing disarms the test";
    EXPECT_EQ(launched->_hp, hitPoints - 7) << "it takes its own landing damage, and not its blast's";

    // A second launch from the ground: without its own wait it would land in the very next step.
    launched->SpringFly({0, 1, 0}, 5000, 10, 7);
    fight.stepSeconds(0.05f);
    EXPECT_TRUE(launched->spring.IsSpringTrigg) << "still in the air";
    EXPECT_TRUE(fight.idleUntil([&] { return !launched->spring.IsSpringTrigg; }, 8));
}

TEST_F(KindOps, ALandingHurtsEachMonsterAroundOnce) {
    GlobalConfigManager::MonsterCfg2()->cfg[kBrute].box = 1.5f;
    // The blast takes the first ten colliders in the box, in the order they came; the neighbour's come first.
    const Ref<MonsterObject> neighbour = spawn(kBrute, {0.8f, 0, 12});
    const Ref<MonsterObject> lander = spawn(kBrute, {0, 0, 12});
    ASSERT_TRUE(neighbour && lander);
    const int neighbourHp = neighbour->_hp;
    const int landerHp = lander->_hp;
    lander->spring.IsSpringTrigg = true;
    lander->spring.springDamage = 10;
    lander->spring.springrealDamage = 7;
    lander->OnSpringDamage();
    EXPECT_EQ(neighbour->_hp, neighbourHp - 10) << "once, for all its colliders in the box";
    EXPECT_EQ(lander->_hp, landerHp - 7);
    EXPECT_FALSE(lander->spring.IsSpringTrigg);
    EXPECT_EQ(lander->spring.springDamage, 0);
}

TEST_F(KindOps, ALifeEndedInTheAirLeavesNoLaunchToTheNext) {
    const Ref<MonsterObject> launched = spawn(kBrute, {0, 0, 12});
    ASSERT_TRUE(launched);
    launched->SpringFly({0, 1, 0}, 5000, 10, 7);
    fight.stepSeconds(0.2f);
    ASSERT_TRUE(launched->spring.IsSpringTrigg && launched->spring.begCheck);
    launched->setDead(nullptr);
    ASSERT_TRUE(fight.idleUntil([&] { return launched->isDisposed; }, 10));

    const Ref<MonsterObject> again = spawn(kBrute, {0, 0, 12});
    ASSERT_EQ(again.get(), launched.get()) << "the same object, from the pool";
    EXPECT_FALSE(again->spring.IsSpringTrigg);
    EXPECT_FALSE(again->spring.begCheck);
}

TEST_F(KindOps, AnArcLandsShortOfItsTargetOnTheTerrainAndStandsStillWhileTheFightIsFrozen) {
    GlobalConfigManager::SkillCfg2()->cfg[kQueenCall].gap = FloatList({0, 2, 0});
    const Ref<MonsterObject> sprout = spawn(kSprout, {0, 2, 12});
    ASSERT_TRUE(sprout);
    const Vec3 target = sprout->getTargetpos();
    sprout->InitParab(kQueenCall, nullptr, kZero);
    ASSERT_TRUE(sprout->arc.isParab);
    // The direction toward the thrower, flattened after it is normalised.
    const Vec3 away = normalized(sprout->position - target);
    const Vec3 toward(away.x, 0, away.z);
    const Vec3 expected = SceneProxy::PickTerrainPos(target + 2.0f * toward) + Vec3(0, 0.3f, 0);
    EXPECT_NEAR(distance(sprout->arc.ParabTarget, expected), 0, 1e-3f);

    sprout->SetParabPlay();
    fight.stepSeconds(0.2f);
    FightManager::pauseOther(true);
    const Vec3 frozenAt = sprout->getCurPosition();
    fight.stepSeconds(0.5f);
    EXPECT_EQ(sprout->getCurPosition(), frozenAt) << "frozen in mid-air";
    FightManager::pauseOther(false);
    ASSERT_TRUE(fight.idleUntil([&] { return !sprout->arc.isParab; }, 5));
    EXPECT_NEAR(distance(sprout->getCurPosition(), expected), 0, 0.35f) << "it comes down where the arc ends";
}

TEST_F(KindOps, ABoomerThatLandsOnItsSideTestsTheGroundWithALongerRay) {
    const Ref<MonsterObject> boomer = MonsterManager::CreateMonsterByid(kBoomer, false, {0, 3, 10}, {});
    ASSERT_TRUE(boomer && fight.idleUntil([&] { return boomer->isInitized && boomer->baseObject; }, 5));
    EXPECT_FLOAT_EQ(boomer->boomer.fScale, 0.2f);
    boomer->baseObject->setEulerAngles({0, 0, 90});
    ASSERT_TRUE(fight.idleUntil([&] { return boomer->boomer.bCheckGround; }, 5)) << "it lands";
    EXPECT_FLOAT_EQ(boomer->boomer.fScale, 0.55f);
    const Handle<RigidBody> body = boomer->baseObject->findComponent<RigidBody>();
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->isKinematic()) << "no longer a falling body";
}

}  // namespace
}  // namespace GameWorld
