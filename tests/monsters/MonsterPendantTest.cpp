#include <gtest/gtest.h>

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

}  // namespace
}  // namespace GameWorld
