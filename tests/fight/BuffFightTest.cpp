/*
 * Plays buffs through a running fight: a stage is entered, zombies are spawned ahead of the player
 * where needed, and buffs are given straight to an actor's bufferComponent. Stepping the fight
 * then runs them, and the results are read off the actor, its animator, the player's saved hit
 * points and EffectsManager. The waits are chosen to fall inside or after a buff's span, so they
 * depend on the durations in the buff table.
 */
#include <gtest/gtest.h>

#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/animation/Animator.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

using support::FightStart;

constexpr int kZombie = 1;
constexpr int kFrozen = 2050, kBurning = 2051, kParalysed = 2052, kFireproof = 2056;
// These are ids of effects, numbered apart from the buffs: 2057 is the burning look here, while
// the buff table has a different buff under 2057.
constexpr int kFrozenLook = 2055, kBurningLook = 2057, kLightningLook = 2058;

// Spawns a zombie at an offset from the player and waits until it is both loaded and placed, then
// one second more, so that a buff meets a settled actor.
Ref<MonsterObject> spawnAhead(FightStart& fight, float x, float z) {
    const Vec3 at = FightManager::_player->getCurPosition() + Vec3(x, 0, z);
    const Ref<MonsterObject> zombie = MonsterManager::CreateMonsterByid(kZombie, false, at, {});
    EXPECT_TRUE(fight.stepUntil([&] { return zombie->isInitized && zombie->isInitedPosition; }, 5));
    fight.stepSeconds(1);
    return zombie;
}

float animationSpeed(const MonsterObject& zombie) {
    return zombie.animatorComponent->TargetAnimator->speed;
}

// A frozen zombie's animation stands still until it thaws, a paralysed one counts as such, and a burning one loses hit
// points. Each wears the look of its buff.
TEST(BuffFight, FrozenZombiesStandStillParalysedOnesCountAndBurningOnesLoseHitPoints) {
    FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> frozen = spawnAhead(fight, -2, 14);
    const Ref<MonsterObject> zapped = spawnAhead(fight, 0, 14);
    const Ref<MonsterObject> burning = spawnAhead(fight, 2, 14);
    frozen->bufferComponent->AddBuff(kFrozen);
    zapped->bufferComponent->AddBuff(kParalysed);
    burning->bufferComponent->AddBuff(kBurning);
    const int burningHp = burning->hp();
    // Paralysis lasts 2 s, freezing 3 s and burning 4 s, so at 1.5 s all three still hold. At 4.5
    // s, after the second wait, freezing and paralysis are over.
    fight.stepSeconds(1.5f);

    EXPECT_TRUE(frozen->bufferComponent->hasValidByMd(1));
    EXPECT_TRUE(zapped->isParalysis());
    EXPECT_TRUE(burning->bufferComponent->hasValidByMd(2));
    EXPECT_EQ(animationSpeed(*frozen), 0);
    EXPECT_NE(animationSpeed(*burning), 0);
    EXPECT_LT(burning->hp(), burningHp);
    EXPECT_TRUE(EffectsManager::GetObjectEffects(frozen->objectGid, kFrozenLook));
    EXPECT_TRUE(EffectsManager::GetObjectEffects(zapped->objectGid, kLightningLook));
    EXPECT_TRUE(EffectsManager::GetObjectEffects(burning->objectGid, kBurningLook));

    fight.stepSeconds(3);
    EXPECT_FALSE(frozen->bufferComponent->hasValidByMd(1));
    EXPECT_NE(animationSpeed(*frozen), 0);
    EXPECT_FALSE(zapped->isParalysis());
}

// While the player is fireproof, hits do him no harm.
TEST(BuffFight, AnImmunePlayerTakesNoDamage) {
    FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    PlayerObject& player = *FightManager::_player;
    const int before = DataManager::fight->hp;
    player.bufferComponent->AddBuff(kFireproof);
    // An immune player refuses the blow with false. Once the buff has run out, the same blow of 10
    // must cost hit points, which shows that the buff was what stopped it.
    EXPECT_FALSE(player.onTakeDamage(nullptr, 10, nullptr, nullptr));
    EXPECT_EQ(DataManager::fight->hp, before);
    fight.stepSeconds(3.5f);
    EXPECT_FALSE(player.bufferComponent->hasValidByMd(3));
    player.onTakeDamage(nullptr, 10, nullptr, nullptr);
    EXPECT_LT(DataManager::fight->hp, before);
}

// A buff's start effect that has ended and been taken from the pool by another zombie stays that zombie's.
TEST(BuffFight, TheEndOfABuffLeavesItsFormerEffectToItsNextOwner) {
    FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> frozen = spawnAhead(fight, -1, 8);
    const Ref<MonsterObject> other = spawnAhead(fight, 1, 8);
    frozen->bufferComponent->AddBuff(kFrozen);
    BufferObject* buff = frozen->bufferComponent->GetBuffer(kFrozen);
    ASSERT_TRUE(buff);
    ASSERT_TRUE(fight.stepUntil([&] { return bool(buff->effect); }, 2));
    // The effect is kept by its own handle, as the buff will be gone by the end. Stopping it early
    // sends it to the pool while the buff is still running.
    const Handle<EffectObject> look = buff->effect.get();
    look->Stop();
    fight.step(2);

    Handle<EffectObject> again;
    EffectsManager::PlayEff(other->objectGid, kFrozenLook, {forever, [&](EffectObject& effect) { again = &effect; }});
    fight.step(2);
    ASSERT_EQ(again, look) << "the pool hands the ended effect on";
    // When the freeze ends, it must not stop the effect it once started, since that same object
    // now belongs to the other zombie.
    ASSERT_TRUE(fight.stepUntil([&] { return !frozen->bufferComponent->hasValid(kFrozen); }, 5));
    fight.step(2);
    EXPECT_TRUE(EffectsManager::HasEff(*again));
}

}  // namespace
}  // namespace GameWorld
