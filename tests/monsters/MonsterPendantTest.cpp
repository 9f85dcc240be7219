#include <gtest/gtest.h>

#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "frame/Pool.h"
#include "frame/app/App.h"
#include "monsters/MonsterManager.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

// The pear guard carries the crate-lid shield.
constexpr int kPearGuard = 2077;
constexpr const char* kShield = "Actor/Prefabs/Pendant/2077/A_P_Pendant_2077.prefab";

class MonsterPendant : public testing::Test {
protected:
    MonsterPendant() {
        driver.stepUntil(App::IsInitialized);
        monster->MonsterCfg = MonsterManager::GetMonsterCfg(kPearGuard);
    }

    support::Driver driver;
    Ref<MonsterObject> monster = makeRef<MonsterObject>();
};

TEST_F(MonsterPendant, ALoadedPendantIsHungOnTheMonster) {
    monster->onLoadPendant(kPearGuard);
    ASSERT_TRUE(driver.stepUntil([&] { return bool(monster->pendantObject); }));
    EXPECT_TRUE(monster->pendantObject->isActive()) << "a pendant of type 1 shows from the start";
    EXPECT_TRUE(monster->pendanRenderer);

    monster->recoverBallute(true, kZero, false);
    EXPECT_FALSE(monster->pendantObject);
    EXPECT_EQ(Pool::getObjectNumBySign(kShield), 1);
    monster->onLoadPendant(kPearGuard);
    EXPECT_TRUE(monster->pendantObject) << "the next one comes from the pool at once";
    EXPECT_EQ(Pool::getObjectNumBySign(kShield), 0);
}

TEST_F(MonsterPendant, APendantThatArrivesInTheNextLifeGoesBackToItsPool) {
    monster->onLoadPendant(kPearGuard);
    monster->objectGid = FightManager::GetGid();
    ASSERT_TRUE(driver.stepUntil([] { return Pool::getObjectNumBySign(kShield) == 1; }));
    EXPECT_FALSE(monster->pendantObject);
}

TEST_F(MonsterPendant, ADeadMonsterLoadsNone) {
    monster->isDead = true;
    monster->onLoadPendant(kPearGuard);
    driver.step(30);
    EXPECT_FALSE(monster->pendantObject);
    EXPECT_EQ(Pool::getObjectNumBySign(kShield), 0);
}

// The popping plum's balloon (pendant 1) breaks with its own effect where the shot hit it.
TEST(MonsterPendantBalloon, APoppedBalloonBurstsWhereItWasHit) {
    constexpr int kPoppingPlum = 3950;
    constexpr int kBalloon = 1;
    constexpr int kBalloonBurst = 12;
    support::Driver driver;
    driver.stepUntil(App::IsInitialized);
    const Ref<MonsterObject> monster = makeRef<MonsterObject>();
    monster->MonsterCfg = MonsterManager::GetMonsterCfg(kPoppingPlum);
    monster->onLoadPendant(kBalloon);
    ASSERT_TRUE(driver.stepUntil([&] { return bool(monster->pendantObject); }));
    EXPECT_TRUE(monster->pendantObject->isActive());
    ASSERT_TRUE(monster->pendantObject->findDeep("Ballute"));
    EXPECT_EQ(monster->pendantObject->findDeep("Ballute")->tag(), "balluet") << "shots on it take the balloon's path";

    const Vec3 hit{0.3f, 3.1f, 9};
    monster->recoverBallute(true, hit, true);
    EXPECT_FALSE(monster->pendantObject);
    const EffectsManager::Instances* bursts = EffectsManager::GetObjectEffects(0, kBalloonBurst);
    ASSERT_TRUE(bursts && bursts->size() == 1);
    EXPECT_NEAR(glm::length(bursts->front()->position - hit), 0, 0.01f);
}

}  // namespace
}  // namespace GameWorld
