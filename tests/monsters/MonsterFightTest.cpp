/*
 * Plays fights on stage 1 and checks how monsters walk, attack, guard, get hurt and leave. A test
 * enters the stage, spawns a monster, steps the fight until a condition holds and then reads
 * states, hit points or the count of the wave. Many of the conditions passed to idleUntil also
 * record: they run again as the fight goes on and note times, distances and state changes for the
 * checks that follow. Monsters are pooled, so some tests compare an objectGid beside a pointer, or
 * expect the same object back in a new life.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PuppetComponent.h"
#include "fight/drops/ItemObject.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillComponent.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "meta/DataManager.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clocks.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Muscle.h"
#include "platform/physics/Ragdoll.h"
#include "support/game/FightStart.h"
#include "support/game/NotificationLog.h"

namespace GameWorld {
namespace {

using State = EAnimatorState;

/// The tomato brute of the roster, with its swipe.
constexpr int kBrute = 2075;
constexpr int kBruteSwipe = 2075;
/// The zombie of the first stages.
constexpr int kFirstZombie = 1;
/// The seed spitter, which throws from 10 m.
constexpr int kSpitter = 2076;
/// The melon king, whose hit points call up a roar at 70% and 35%.
constexpr int kBoss = 2079;
/// The sprout caller, whose shout brings up to four sprouts.
constexpr int kCaller = 2078;
// Skills and monsters are numbered apart, and 2078 is both the caller and its shout, so the call
// that takes the number decides which one is meant.
constexpr int kCallerShout = 2078;
constexpr int kSprout = 2081;
/// An effect that plays until it is removed.
constexpr int kFrozenLook = 2055;
/// The hay bale in the orchard's lane, 1.4 m wide and 0.85 m deep.
constexpr Vec3 kHay{-1.5f, 0, 11};

// Creates a monster and waits until it has loaded. Null means that it could not be created or did
// not load in time, so callers assert the result before using it. A loaded monster may still be
// emerging, which is why many tests go on to wait for emergeEnd.
Ref<MonsterObject> spawn(support::FightStart& fight, int id, Vec3 at) {
    const Ref<MonsterObject> monster = MonsterManager::CreateMonsterByid(id, true, at, {});
    if (!monster || !fight.idleUntil([&] { return monster->isInitized; }, 5)) return nullptr;
    return monster;
}

TEST(MonsterFight, AZombieWalksRoundTheHayToThePlayerAndSwipesOnItsCooldown) {
    support::FightStart fight;
    // The bale lies in the orchard, chapter 1's scene.
    GlobalConfigManager::ChapterCfg2()->cfg[support::kPlainChapter].list[1].sid = 1;
    ASSERT_TRUE(fight.enterStage(1));
    // The brute starts 3.5 m beyond the centre of the bale, at (-1.5, 0, 14.5), so that the bale
    // is in its way.
    const Ref<MonsterObject> brute = spawn(fight, kBrute, kHay + Vec3(0, 0, 3.5f));
    ASSERT_TRUE(brute);
    ASSERT_TRUE(fight.idleUntil([&] { return brute->emergeEnd; }, 10));

    float nearestToHay = 100;
    std::vector<float> swipes;
    // Begins with the present value, so that back() is valid from the first step and three entries
    // mean two losses.
    std::vector<int> hitPoints{DataManager::fight->hp};
    State last = brute->curState;
    // An attack state lasts for many steps, so a swipe is counted only on the step that enters it.
    // That needs last to be updated after the comparison.
    const auto watch = [&] {
        const Vec3 at = brute->getCurPosition();
        // Height is dropped, so the distance is measured along the ground from the centre of the
        // bale.
        nearestToHay = std::min(nearestToHay, distance(Vec3(at.x, 0, at.z), kHay));
        if (brute->curState == State::Attack_end && last != State::Attack_end) swipes.push_back(clocks().time());
        if (DataManager::fight->hp != hitPoints.back()) hitPoints.push_back(DataManager::fight->hp);
        last = brute->curState;
        return swipes.size() >= 3 || brute->isDead;
    };
    ASSERT_TRUE(fight.idleUntil(watch, 60));

    // A walk straight over the middle would bring this close to 0. Half the bale's depth is about
    // 0.43 m, so 0.6 m keeps the brute's centre clear of its front and back.
    EXPECT_GT(nearestToHay, 0.6f) << "it went through the bale";
    // Index 1 holds the brute's first skill, the swipe.
    const float cooldown = SkillComponent::getCurSkillCfg(brute->skills[1])->cd;
    EXPECT_GE(swipes[1] - swipes[0], cooldown);
    EXPECT_GE(swipes[2] - swipes[1], cooldown);
    EXPECT_GE(hitPoints.size(), 3u) << "each swipe lands";
}

TEST(MonsterFight, ASpitterStopsAtItsRangeAndThrowsOnItsCooldown) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> spitter = spawn(fight, kSpitter, {1, 0, 14});
    ASSERT_TRUE(spitter);
    const float reach = SkillComponent::GetSkillRang(kSpitter);
    const float cooldown = SkillComponent::getCurSkillCfg(kSpitter)->cd;

    std::vector<float> throws;
    std::vector<float> distances;
    State last = spitter->curState;
    const auto watch = [&] {
        // Attack_end2 is the state of the spitter's throw. Time and distance are both taken on the
        // step that enters it, before the spitter can move on.
        if (spitter->curState == State::Attack_end2 && last != State::Attack_end2) {
            throws.push_back(clocks().time());
            const Vec3 at = spitter->getCurPosition();
            const Vec3 player = FightManager::_player->getCurPosition();
            distances.push_back(distance(Vec3(at.x, 0, at.z), Vec3(player.x, 0, player.z)));
        }
        last = spitter->curState;
        return throws.size() >= 3;
    };
    ASSERT_TRUE(fight.idleUntil(watch, 40));
    for (const float d : distances) {
        EXPECT_LE(d, reach);
        // The throw must come from the last metre of the range: with a reach of 10 m, from more
        // than 9 m and at most 10 m.
        EXPECT_GT(d, reach - 1) << "it throws from as far as it can";
    }
    EXPECT_GE(throws[2] - throws[1], cooldown);
}

TEST(MonsterFight, ASpitterThrowsItsSeedAsItsOwnAtThePlayer) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> spitter = spawn(fight, kSpitter, {1, 0, 14});
    ASSERT_TRUE(spitter);
    Ref<SkillObject> seed;
    ASSERT_TRUE(fight.idleUntil(
        [&] {
            // The seed is kept in a reference of its own, so the checks below still reach it after
            // the spitter's curSkill has changed.
            if (spitter->skillComponent) seed = spitter->skillComponent->curSkill;
            return bool(seed);
        },
        30));
    EXPECT_EQ(seed->skillId, kSpitter);
    EXPECT_EQ(seed->owner.get(), spitter.get());
    // The pointer alone would not do, since a pooled object can live again under the same address
    // with another objectGid.
    EXPECT_EQ(seed->owner.gid(), spitter->objectGid);
    // The seed may have no target yet when it is first seen. Stopping on a disposed seed as well
    // lets the check below fail at once instead of waiting out the limit.
    ASSERT_TRUE(fight.idleUntil([&] { return bool(seed->attTarget) || seed->isDisposed; }, 2));
    EXPECT_EQ(seed->attTarget.get(), FightManager::_player.get());
    EXPECT_EQ(seed->attTarget.gid(), FightManager::_player->objectGid);
}

TEST(MonsterFight, TheBossRoarsAtItsPhaseAndAttacksAgain) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> boss = spawn(fight, kBoss, {0, 0, 5});
    ASSERT_TRUE(boss);
    // Waits for the first slam, so that the loss of hit points falls in the middle of an attack.
    ASSERT_TRUE(fight.idleUntil([&] { return boss->emergeEnd && boss->curState == State::Attack_end; }, 30));

    // Its hit points fall below the first phase while it slams; the end of the slam takes it there.
    boss->_hp = boss->maxhp / 2;
    // Only changes are listed, starting with the slam under way, so two Attack_end entries mean
    // one new attack, and a different last entry means that it is over. Half the hit points is
    // below the phase at 70% but above the one at 35%, so a single roar is due.
    std::vector<State> states{boss->curState};
    const auto watch = [&] {
        if (boss->curState != states.back()) states.push_back(boss->curState);
        return std::ranges::count(states, State::Attack_end) >= 2 && states.back() != State::Attack_end;
    };
    ASSERT_TRUE(fight.idleUntil(watch, 40));
    const auto roar = std::ranges::find(states, State::Summon);
    ASSERT_NE(roar, states.end());
    // The search starts at the roar, so the slam before it does not count.
    EXPECT_NE(std::find(roar, states.end(), State::Attack_end), states.end()) << "it attacks again after the roar";
}

TEST(MonsterFight, TheBossGuardsTheEndOfItThatIsShotTheMost) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> boss = spawn(fight, kBoss, {0, 0, 9});
    ASSERT_TRUE(boss);
    ASSERT_TRUE(fight.idleUntil([&] { return boss->emergeEnd; }, 30));
    Handle<Collider> head;
    for (const Handle<Collider>& collider : boss->baseObject->componentsInChildren<Collider>()) {
        // The head is found by the name of its bone, because the guard depends on which collider
        // the shots strike.
        if (collider->node().name() == "Bip001 Head") head = collider;
    }
    ASSERT_TRUE(head);

    for (int shot = 0; shot < 3; ++shot) boss->onTakeDamage(FightManager::_player, 200, nullptr, head);
    // The choice of guard is made by the damage itself, without a step in between; the boss takes
    // up the pose later, when its state allows, which is what the wait below is for.
    EXPECT_EQ(boss->CurDefense, State::Defense_Up);
    ASSERT_TRUE(fight.idleUntil([&] { return boss->curState == State::Defense_Up_loop; }, 20));
}

TEST(MonsterFight, AMonsterFromThePoolSwipesLikeANewOne) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> first = spawn(fight, kBrute, {0, 0, 6});
    ASSERT_TRUE(first);
    ASSERT_TRUE(fight.idleUntil([&] { return first->curState == State::Attack_end; }, 30));
    first->setDead(nullptr);
    // The dead monster goes back to its pool only when it is disposed of, so spawning earlier
    // would give a different object.
    ASSERT_TRUE(fight.idleUntil([&] { return first->isDisposed; }, 10));

    const Ref<MonsterObject> again = spawn(fight, kBrute, {0, 0, 6});
    ASSERT_EQ(again, first) << "the pool gives the same object back";
    EXPECT_FALSE(again->isDead);
    EXPECT_FALSE(again->emergeEnd);
    EXPECT_EQ(again->pskid, 0);
    EXPECT_EQ(again->skillindex, 1);
    // Clean fields are not enough: the second life must also get as far as a swipe, which a
    // leftover from the first could prevent.
    ASSERT_TRUE(fight.idleUntil([&] { return again->curState == State::Attack_end; }, 30));
}

TEST(MonsterFight, AMonsterThatFallsOutOfTheLevelLeavesTheWave) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    ASSERT_TRUE(fight.idleUntil([] { return FightManager::CurMonsterNum() > 0; }, 10));
    // The stage has monsters of its own, so the count is compared with this number and not with a
    // fixed one.
    const int before = FightManager::CurMonsterNum();
    const Ref<MonsterObject> brute = spawn(fight, kBrute, {0, 0, 8});
    ASSERT_TRUE(brute);
    ASSERT_TRUE(fight.idleUntil([&] { return brute->emergeEnd; }, 10));
    EXPECT_EQ(FightManager::CurMonsterNum(), before + 1);

    // Moves it 60 m down, far below the ground, without any damage, so it has to leave by its fall
    // and not by a kill.
    brute->baseObject->setPosition({0, -60, 8});
    ASSERT_TRUE(fight.idleUntil([&] { return brute->isDisposed; }, 10));
    EXPECT_EQ(FightManager::CurMonsterNum(), before);
}

TEST(MonsterFight, AZombieThatRunsOffLeavesTheWaveQuietly) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    ASSERT_TRUE(fight.idleUntil([] { return FightManager::CurMonsterNum() > 0; }, 10));
    const int before = FightManager::CurMonsterNum();
    const Ref<MonsterObject> brute = spawn(fight, kBrute, {2, 0, 10});
    ASSERT_TRUE(brute);
    ASSERT_TRUE(fight.idleUntil([&] { return brute->emergeEnd; }, 10));
    const std::vector<Value>& nextWave = support::NotificationLog::of(NotificationIDs::ID_ShowNextWave);

    brute->isOpenRunAway = brute->isRunAway = true;
    // The goal is only 5 cm away, so the brute arrives almost at once and the test is about
    // leaving, not about the run.
    brute->runAwayPos = brute->getCurPosition() + Vec3(0, 0, 0.05f);
    ASSERT_TRUE(fight.idleUntil([&] { return brute->isDisposed; }, 5));
    EXPECT_EQ(FightManager::CurMonsterNum(), before);
    EXPECT_TRUE(nextWave.empty());
}

TEST(MonsterFight, ASummonedSproutThatFallsOutIsGivenBackToItsCaller) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> caller = spawn(fight, kCaller, {0, 0, 9});
    ASSERT_TRUE(caller);
    // The count is kept per caller and skill, under the caller's objectGid, and falls again when a
    // summoned sprout goes.
    const auto called = [&] { return SkillObject::getSumNumber(caller->objectGid, kCallerShout); };
    ASSERT_TRUE(fight.idleUntil([&] { return called() > 0; }, 30));
    const int before = called();

    Ref<MonsterObject> sprout;
    const auto findSprout = [&] {
        for (const auto& [gid, object] : GameWorld::Instance().Cur_Scene->ObjList()) {
            auto* monster = dynamic_cast<MonsterObject*>(object.get());
            // Only a sprout that has had its first placement will do, since that placement could
            // undo the move made below. With several sprouts about, the last one found is taken.
            if (monster && monster->monsterid == kSprout && monster->isInitedPosition) sprout = monster;
        }
        return static_cast<bool>(sprout);
    };
    ASSERT_TRUE(fight.idleUntil(findSprout, 5));
    sprout->baseObject->setPosition({0, -60, 9});
    ASSERT_TRUE(fight.idleUntil([&] { return sprout->isDisposed; }, 10));
    EXPECT_EQ(called(), before - 1);
}

TEST(MonsterFight, AZombieKilledBeforeItIsPlacedDropsItsGoldWhereItWasToStand) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    constexpr Vec3 kStand{1, 0, 9};
    const Ref<MonsterObject> brute = MonsterManager::CreateMonsterByid(kBrute, true, kStand, {});
    ASSERT_TRUE(brute);
    // Loaded, its shell still waits out of sight for its first placement.
    ASSERT_TRUE(fight.idleUntil([&] { return brute->isInitized; }, 5));
    // Confirms the situation the test is about: loaded but not yet placed, so the node's own
    // position is not where the brute was to stand.
    ASSERT_FALSE(brute->isInitedPosition);
    brute->gold = IntList{0, 3, 30};
    // Ten more than it has left, so that this one hit kills.
    brute->onTakeDamage(FightManager::_player, brute->hp() + 10, nullptr, nullptr);
    ASSERT_TRUE(brute->isDead);

    // The condition never holds, so this simply lets the time run out for the gold to fall and
    // settle; the result is of no interest.
    fight.idleUntil([] { return false; }, 1);
    int pieces = 0;
    for (const auto& [gid, object] : GameWorld::Instance().Cur_Scene->ObjList()) {
        const auto* item = dynamic_cast<const ItemObject*>(object.get());
        if (!item || !item->isreal) continue;
        ++pieces;
        const Vec3 at = item->getCurPosition();
        EXPECT_LT(distance(Vec3(at.x, 0, at.z), kStand), 1.5f);
        EXPECT_LT(std::abs(at.y), 1.f) << "it lies on the ground, not high above it";
    }
    EXPECT_EQ(pieces, 3);
}

TEST(MonsterFight, AnEffectThatEndedAndPlaysForAnotherIsNotTheMonstersToRemove) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> brute = spawn(fight, kBrute, {0, 0, 9});
    ASSERT_TRUE(brute);
    Handle<EffectObject> played;
    // Runs when the effect starts and enters it in both of the brute's lists, the one for hanging
    // effects and the one cleared at death, so that both ways of removing it are tried below.
    const auto note = [&](EffectObject& effect) {
        played = &effect;
        brute->PendantEffect.push_back(effect);
        brute->DeadremoveEff.push_back(effect);
    };
    EffectsManager::PlayEff(brute->objectGid, kFrozenLook, {forever, note});
    fight.step(5);
    ASSERT_TRUE(played);
    // The effect ends, but the brute's two lists still refer to it.
    played->Stop();
    fight.step(2);

    const Ref<MonsterObject> other = spawn(fight, kBrute, {2, 0, 9});
    ASSERT_TRUE(other);
    Handle<EffectObject> again;
    EffectsManager::PlayEff(other->objectGid, kFrozenLook, {forever, [&](EffectObject& effect) { again = &effect; }});
    fight.step(5);
    // Without this the test would prove nothing: the brute's old entries must now refer to the
    // very object that plays for the other monster.
    ASSERT_EQ(again, played) << "the pool hands the ended effect to its next owner";
    ASSERT_TRUE(EffectsManager::HasEff(*again));
    brute->RemovePendEffect();
    brute->setDead(nullptr);
    fight.step(2);
    EXPECT_TRUE(EffectsManager::HasEff(*again)) << "the other owner's effect plays on";
}

TEST(MonsterFight, EveryZombieAtAStandPointAroundThePlayerReachesHimWithItsSwipe) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    std::vector<Ref<MonsterObject>> brutes;
    // Five brutes in a row 2 m apart, from 4 m left to 4 m right, so they crowd each other on
    // their way to the player.
    for (const float x : {-4.f, -2.f, 0.f, 2.f, 4.f}) {
        brutes.push_back(spawn(fight, kBrute, {x, 0, 8}));
        ASSERT_TRUE(brutes.back());
    }
    std::vector<bool> swiped(brutes.size());
    // Starts at 0, which would pass the distance check; a brute that never swipes is caught by
    // swiped instead.
    std::vector<float> standRadius(brutes.size());
    const auto watch = [&] {
        for (size_t i = 0; i < brutes.size(); ++i) {
            // The distance is written again on each step of an attack, so the last one seen is
            // what gets checked.
            if (brutes[i]->curState != State::Attack_end) continue;
            swiped[i] = true;
            const Vec3 at = brutes[i]->getCurPosition(), player = FightManager::_player->getCurPosition();
            standRadius[i] = distance(Vec3(at.x, 0, at.z), Vec3(player.x, 0, player.z));
        }
        return std::ranges::all_of(swiped, std::identity());
    };
    // The result is not asserted, so that after a timeout the loop below can name each brute that
    // failed.
    fight.idleUntil(watch, 40);
    const float reach = SkillComponent::getCurSkillCfg(kBruteSwipe)->ran;
    for (size_t i = 0; i < brutes.size(); ++i) {
        EXPECT_TRUE(swiped[i]) << "brute " << i << " never swipes";
        EXPECT_LE(standRadius[i], reach + 0.05f) << "brute " << i;
    }
}

TEST(MonsterFight, TheFirstZombieSwipesAtThePlayer) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> zombie = spawn(fight, kFirstZombie, {1, 0, 8});
    ASSERT_TRUE(zombie);
    const int before = DataManager::fight->hp;
    // The swipe's state begins before its blow lands, so the loss of hit points gets a short wait
    // of its own.
    ASSERT_TRUE(fight.idleUntil([&] { return zombie->curState == State::Attack_end; }, 30));
    EXPECT_TRUE(fight.idleUntil([&] { return DataManager::fight->hp < before; }, 3)) << "the swipe lands";
}

TEST(MonsterFight, AZombieShotByThePlayerFlinchesAndStandsAgain) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> brute = spawn(fight, kBrute, {0, 0, 7});
    ASSERT_TRUE(brute);
    ASSERT_TRUE(fight.idleUntil([&] { return brute->emergeEnd; }, 10));
    ASSERT_TRUE(brute->puppetComponent && brute->puppetComponent->puppetController);
    // Held still, so that only the shots move its bones.
    brute->animatorComponent->TargetAnimator->setEnabled(false);
    // Enough hit points that five seconds of shots cannot kill it and turn the flinch into a
    // death.
    brute->maxhp = 1000000;
    brute->setHp(brute->maxhp);
    fight.step(2);
    const Node& body = *brute->animatorComponent->targetAnimatorTrans;
    Muscle* head = nullptr;
    for (const Handle<Muscle>& muscle : brute->puppetComponent->puppetController->muscles()) {
        if (muscle->node().name() == "Bip001 Head") head = muscle.get();
    }
    ASSERT_TRUE(head);
    // Measured in the body's own space, so that a shift or turn of the whole brute does not pass
    // for a sway of its head.
    const auto headInBody = [&] { return body.inverseTransformPoint(head->target().position()); };
    const Vec3 rest = headInBody();

    float greatest = 0;
    // Aims afresh on each step and keeps the greatest sway so far, because the head may swing back
    // between two shots. Lost hit points are required too, so a sway without a hit does not count.
    const auto shotAndSwayed = [&] {
        fight.aimAt(*brute);
        greatest = std::max(greatest, distance(headInBody(), rest));
        return brute->hp() < brute->maxhp && greatest > 0.05f;
    };
    EXPECT_TRUE(fight.stepUntil(shotAndSwayed, 5)) << "swayed " << greatest;
    EXPECT_FALSE(brute->puppetComponent->puppetController->isLoose()) << "a flinch, not a fall";
    fight.release();
    fight.stepSeconds(2);
    // The sway had to pass 5 cm; two seconds after the last shot less than 1 cm of it may be left.
    EXPECT_LT(distance(headInBody(), rest), 0.01f) << "it stands as before";
}

}  // namespace
}  // namespace GameWorld
