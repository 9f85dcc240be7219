/*
 * Follows a pendant, such as a shield, balloon or tray, from its load to the moment it leaves the
 * monster. onLoadPendant may finish some frames later, so the tests step the driver until
 * pendantObject is set, or until the pool count shows where the pendant went. recoverBallute takes
 * it off again, with or without a burst effect. The first tests use a bare monster that has only a
 * config; the tray test needs a whole fight, because the guard has to be raised by the monster
 * itself.
 */
#include <gtest/gtest.h>

#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "frame/Pool.h"
#include "frame/app/App.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/scene/Node.h"
#include "support/Driver.h"
#include "support/game/MonsterKinds.h"

namespace GameWorld {
namespace {

// The pear guard carries the crate-lid shield.
constexpr int kPearGuard = 2077;
// The prefab path is also the sign under which the pool counts its spare copies.
constexpr const char* kShield = "Actor/Prefabs/Pendant/2077/A_P_Pendant_2077.prefab";

class MonsterPendant : public testing::Test {
protected:
    MonsterPendant() {
        // The config lookup on the next line needs the app to have finished starting.
        driver.stepUntil(App::IsInitialized);
        monster->MonsterCfg = MonsterManager::GetMonsterCfg(kPearGuard);
    }

    support::Driver driver;
    Ref<MonsterObject> monster = makeRef<MonsterObject>();
};

TEST_F(MonsterPendant, ALoadedPendantIsHungOnTheMonster) {
    monster->onLoadPendant(kPearGuard);
    // Nothing has to be hung when onLoadPendant returns; the first load is waited for.
    ASSERT_TRUE(driver.stepUntil([&] { return bool(monster->pendantObject); }));
    EXPECT_TRUE(monster->pendantObject->isActive()) << "a pendant of type 1 shows from the start";
    EXPECT_TRUE(monster->pendanRenderer);

    monster->recoverBallute(true, kZero, false);
    EXPECT_FALSE(monster->pendantObject);
    EXPECT_EQ(Pool::getObjectNumBySign(kShield), 1);
    monster->onLoadPendant(kPearGuard);
    // No step is taken between the call and this check: with a spare in the pool the pendant is
    // hung within the call, and the count drops from 1 to 0.
    EXPECT_TRUE(monster->pendantObject) << "the next one comes from the pool at once";
    EXPECT_EQ(Pool::getObjectNumBySign(kShield), 0);
}

TEST_F(MonsterPendant, APendantThatArrivesInTheNextLifeGoesBackToItsPool) {
    monster->onLoadPendant(kPearGuard);
    // A new gid in the middle of the load stands for the same object starting another life. The
    // pendant was asked for under the old gid, so on arrival it goes to the pool and is not hung.
    monster->objectGid = FightManager::GetGid();
    ASSERT_TRUE(driver.stepUntil([] { return Pool::getObjectNumBySign(kShield) == 1; }));
    EXPECT_FALSE(monster->pendantObject);
}

TEST_F(MonsterPendant, ADeadMonsterLoadsNone) {
    monster->isDead = true;
    monster->onLoadPendant(kPearGuard);
    // Gives a load time to arrive if one was started after all. An empty pool then shows that none
    // came and was put back, unlike in the test above.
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
    // The last argument is true here and false in the shield test; with it, the burst appears at
    // the given point.
    monster->recoverBallute(true, hit, true);
    EXPECT_FALSE(monster->pendantObject);
    // Looked up under object id 0. Asking for exactly one also catches a burst that is played
    // twice.
    const EffectsManager::Instances* bursts = EffectsManager::GetObjectEffects(0, kBalloonBurst);
    ASSERT_TRUE(bursts && bursts->size() == 1);
    EXPECT_NEAR(glm::length(bursts->front()->position - hit), 0, 0.01f);
}

// A blast that throws the tea-tray orange behind its guard bursts its tray (pendant 2) with effect 52 where the tray
// is held, ends the guard and takes the tray off.
TEST(MonsterPendantTray, ABlastBurstsTheTrayWhereItIsHeld) {
    constexpr int kTeaTrayOrange = 3952;
    constexpr int kTrayBurst = 52;
    const support::KindCase kind{.name = "TrayBlast", .monster = kTeaTrayOrange, .stage = kTeaTrayOrange};
    support::KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> orange = fight.nextLife(false, 30);
    ASSERT_TRUE(orange);
    // The blast must come while the guard is held, so both the looping animation and a visible
    // tray are waited for.
    ASSERT_TRUE(fight.fightUntil(
        [&] {
            return orange->curState == EAnimatorState::Elude_loop && orange->pendantObject &&
                   orange->pendantObject->isActive();
        },
        false, 20))
        << "the tray is up";
    // Copied before the blast, because the tray is gone afterwards and could no longer be asked.
    const Vec3 tray = orange->pendantObject->findDeep("Effect")->position();
    // Both have a node of this name. Unless they lie clearly apart, the check to within 0.01 below
    // could not tell which one the burst used.
    ASSERT_GT(glm::length(tray - orange->GetObjectPendant("Effect")->position()), 0.3f)
        << "the tray's burst point is not the orange's own";

    // A chili keg bursting beside it.
    const Ref<MonsterObject> keg = makeRef<MonsterObject>();
    // The keg is never spawned: a kind and a node one unit to the side are what BlowHandle is
    // given to work with.
    keg->monsterTYpe = MonsterKind::DeathBlast;
    Node& spot = Node::create("Keg");
    spot.setPosition(orange->getCurPosition() + Vec3(1, 0, 0));
    keg->baseObject = spot;
    orange->BlowHandle(keg);

    const EffectsManager::Instances* bursts = EffectsManager::GetObjectEffects(orange->objectGid, kTrayBurst);
    ASSERT_TRUE(bursts && bursts->size() == 1);
    EXPECT_NEAR(glm::length(bursts->front()->position - tray), 0, 0.01f);
    EXPECT_FALSE(orange->isOpenElude(MonsterObject::EEludeMode::head)) << "the guard is over";
    EXPECT_FALSE(orange->pendantObject) << "the tray is taken off";
}

}  // namespace
}  // namespace GameWorld
