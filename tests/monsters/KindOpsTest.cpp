/*
 * Calls single steps of the monster kinds by hand in a running stage and checks the state they
 * leave behind: launches and landings, arcs, crabs and their carriers, armour, shields and auras.
 * The tests built on the fixture enter the stage first, spawn monsters that have fully come in,
 * call a method on them and then let the fight's time run. Where a test edits the shared config,
 * it does so before it spawns the monster concerned. The table-driven tests at the end run each
 * case in a process of its own, so edited rows, pooled objects and the fight's static state do not
 * pass from one case to the next.
 */
#include <functional>

#include <gtest/gtest.h>

#include "data/config/CfgMapping.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "data/config/MonsterEntry.h"
#include "data/config/SkillCfg.h"
#include "fight/actors/PlayerObject.h"
#include "fight/components/PuppetComponent.h"
#include "fight/effects/EffectObject.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/SceneProxy.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/ArcFlight.h"
#include "monsters/kinds/Boomer.h"
#include "monsters/kinds/Crab.h"
#include "monsters/kinds/Grape.h"
#include "monsters/kinds/GrownWeapons.h"
#include "monsters/kinds/Spring.h"
#include "monsters/kinds/Watermelon.h"
#include "platform/core/Timers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "support/Process.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

using GameWorld::GameScripts::Manager::FightManager;

/// The tomato brute, which has a ragdoll.
constexpr int kBrute = 2075;
/// The sprout, thrown by the strawberry queen's call.
constexpr int kSprout = 2081;
// The skill whose gap the arc test sets before it plans a throw.
constexpr int kQueenCall = 2405;
constexpr int kCrab = 2401;
constexpr int kCarrier = 2402;
constexpr int kHelmetBoss = 2404;
/// The cabbage in crate armour, which cracks by hits.
constexpr int kCrateCabbage = 2407;
/// The kiwi that creeps up in a thicket.
constexpr int kCreeper = 2412;
/// What the helicopter drops.
constexpr int kBoomer = 315;
/// The grape elder, and the effect and buff of its aura.
constexpr int kGrape = 2509;
constexpr int kAuraEffect = 2501;
/// A copy of the brute's row, made of another kind.
constexpr int kBruteOfAKind = 9550;
/// The pistol's bullet, whose hits show their effects.
constexpr int kPistolBullet = 101;
/// The splash of a head-shot kill.
constexpr int kHeadKillSplash = 10;

class KindOps : public testing::Test {
protected:
    // A fatal failure here keeps the test's body from running, so each test may count on a stage
    // that is in play.
    void SetUp() override { ASSERT_TRUE(fight.enterStage(1)); }

    // Creates a monster and idles until it is initialised and has emerged, for 10 s at most; null
    // means that either step failed. The fight runs during that wait, so monsters spawned earlier
    // in the same test have moved on by the time a later one is returned.
    Ref<MonsterObject> spawn(int id, Vec3 at) {
        const Ref<MonsterObject> monster = MonsterManager::CreateMonsterByid(id, true, at, {});
        if (!monster || !fight.idleUntil([&] { return monster->isInitized && monster->emergeEnd; }, 10)) return nullptr;
        return monster;
    }

    support::FightStart fight;
};

// Follows one launch through its two flags: IsSpringTrigg is up from the launch to the landing,
// and begCheck arms the landing test a little later. A monster launched from the floor still
// touches it at first, which is why the wait is needed, and needed again for a second launch.
TEST_F(KindOps, ALaunchedMonsterWaitsForEachLandingTest) {
    const Ref<MonsterObject> launched = spawn(kBrute, {0, 0, 12});
    ASSERT_TRUE(launched);
    ASSERT_TRUE(fight.idleUntil([&] { return launched->CanSpring(); }, 5)) << "its ragdoll follows its body";
    const int hitPoints = launched->_hp;
    // The last two numbers differ on purpose: 10 is the blast's damage to others and 7 is the
    // monster's own, so the loss of exactly 7 shows which one it took.
    launched->SpringFly({0, 1, 0}, 5000, 10, 7);
    fight.stepSeconds(0.05f);
    EXPECT_FALSE(launched->spring().begCheck) << "armed only 0.1 s after the launch";
    ASSERT_TRUE(fight.idleUntil([&] { return !launched->spring().IsSpringTrigg; }, 8)) << "it lands";
    EXPECT_FALSE(launched->spring().begCheck) << "a landing disarms the test";
    EXPECT_EQ(launched->_hp, hitPoints - 7) << "it takes its own landing damage, and not its blast's";

    // A second launch from the ground: without its own wait it would land in the very next step.
    launched->SpringFly({0, 1, 0}, 5000, 10, 7);
    fight.stepSeconds(0.05f);
    EXPECT_TRUE(launched->spring().IsSpringTrigg) << "still in the air";
    EXPECT_TRUE(fight.idleUntil([&] { return !launched->spring().IsSpringTrigg; }, 8));
}

TEST_F(KindOps, ALandingHurtsEachMonsterAroundOnce) {
    // Set before either monster is spawned, so the landing's blast reaches the neighbour that
    // stands 0.8 m from the lander.
    GlobalConfigManager::MonsterCfg2()->cfg[kBrute].box = 1.5f;
    // The blast takes the first ten colliders in the box, in the order they came; the neighbour's come first.
    const Ref<MonsterObject> neighbour = spawn(kBrute, {0.8f, 0, 12});
    const Ref<MonsterObject> lander = spawn(kBrute, {0, 0, 12});
    ASSERT_TRUE(neighbour && lander);
    const int neighbourHp = neighbour->_hp;
    const int landerHp = lander->_hp;
    // The launch state is written by hand and the landing called directly, so no flight can move
    // the two apart. A neighbour counted once for each of its colliders would lose 20 or more
    // rather than 10.
    lander->spring().IsSpringTrigg = true;
    lander->spring().springDamage = 10;
    lander->spring().springrealDamage = 7;
    lander->OnSpringDamage();
    EXPECT_EQ(neighbour->_hp, neighbourHp - 10) << "once, for all its colliders in the box";
    EXPECT_EQ(lander->_hp, landerHp - 7);
    EXPECT_FALSE(lander->spring().IsSpringTrigg);
    EXPECT_EQ(lander->spring().springDamage, 0);
}

TEST_F(KindOps, ALifeEndedInTheAirLeavesNoLaunchToTheNext) {
    const Ref<MonsterObject> launched = spawn(kBrute, {0, 0, 12});
    ASSERT_TRUE(launched);
    launched->SpringFly({0, 1, 0}, 5000, 10, 7);
    // 0.2 s is past the 0.1 s wait, so both flags are up when the monster dies; those are what the
    // next life must not inherit.
    fight.stepSeconds(0.2f);
    ASSERT_TRUE(launched->spring().IsSpringTrigg && launched->spring().begCheck);
    launched->setDead(nullptr);
    ASSERT_TRUE(fight.idleUntil([&] { return launched->isDisposed; }, 10));

    const Ref<MonsterObject> again = spawn(kBrute, {0, 0, 12});
    // Without this the test would prove little: a newly made object has clear flags anyway.
    ASSERT_EQ(again.get(), launched.get()) << "the same object, from the pool";
    EXPECT_FALSE(again->spring().IsSpringTrigg);
    EXPECT_FALSE(again->spring().begCheck);
}

TEST_F(KindOps, AnArcLandsShortOfItsTargetOnTheTerrainAndStandsStillWhileTheFightIsFrozen) {
    // The middle number is how far short of its target the arc comes down; the expected point
    // below uses the same 2.
    GlobalConfigManager::SkillCfg2()->cfg[kQueenCall].gap = FloatList({0, 2, 0});
    const Ref<MonsterObject> sprout = spawn(kSprout, {0, 2, 12});
    ASSERT_TRUE(sprout);
    const Vec3 target = sprout->getTargetpos();
    sprout->InitParab(kQueenCall, nullptr, kZero);
    ASSERT_TRUE(sprout->arc().isParab);
    // The direction toward the thrower, flattened after it is normalised.
    const Vec3 away = normalized(sprout->position - target);
    const Vec3 toward(away.x, 0, away.z);
    // Because the direction is flattened after it is normalised, a steep throw falls less than 2 m
    // short: a direction of (0, 0.6, 0.8) becomes (0, 0, 0.8), which gives 1.6 m. The point is
    // then put on the terrain and raised by 0.3.
    const Vec3 expected = SceneProxy::PickTerrainPos(target + 2.0f * toward) + Vec3(0, 0.3f, 0);
    EXPECT_NEAR(distance(sprout->arc().ParabTarget, expected), 0, 1e-3f);

    sprout->SetParabPlay();
    fight.stepSeconds(0.2f);
    FightManager::pauseOther(true);
    const Vec3 frozenAt = sprout->getCurPosition();
    fight.stepSeconds(0.5f);
    // Compared exactly, since a frozen arc must not advance at all in the half second that passes.
    EXPECT_EQ(sprout->getCurPosition(), frozenAt) << "frozen in mid-air";
    FightManager::pauseOther(false);
    ASSERT_TRUE(fight.idleUntil([&] { return !sprout->arc().isParab; }, 5));
    EXPECT_NEAR(distance(sprout->getCurPosition(), expected), 0, 0.35f) << "it comes down where the arc ends";
}

TEST_F(KindOps, ABoomerThatLandsOnItsSideTestsTheGroundWithALongerRay) {
    // Made directly rather than through spawn, which would also wait for the emergence. Here the
    // wait ends as soon as the body exists, while the boomer has yet to land and can still be
    // turned on its side.
    const Ref<MonsterObject> boomer = MonsterManager::CreateMonsterByid(kBoomer, false, {0, 3, 10}, {});
    ASSERT_TRUE(boomer && fight.idleUntil([&] { return boomer->isInitized && boomer->baseObject; }, 5));
    EXPECT_FLOAT_EQ(boomer->boomer().fScale, 0.2f);
    // A quarter turn about z lays it on its side, and the landing then has to raise fScale from
    // 0.2 to 0.55.
    boomer->baseObject->setEulerAngles({0, 0, 90});
    ASSERT_TRUE(fight.idleUntil([&] { return boomer->boomer().bCheckGround; }, 5)) << "it lands";
    EXPECT_FLOAT_EQ(boomer->boomer().fScale, 0.55f);
    const Handle<RigidBody> body = boomer->baseObject->findComponent<RigidBody>();
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->isKinematic()) << "no longer a falling body";
}

TEST_F(KindOps, ACrabThatLandsOnAHeldHandGivesItsStrengthToTheOneHolding) {
    const Ref<MonsterObject> holder = spawn(kCrab, {1, 0, 6});
    const Ref<MonsterObject> newcomer = spawn(kCrab, {-1, 0, 6});
    ASSERT_TRUE(holder && newcomer);
    // Called by hand in place of a flight that ends at the player. No crab holds the hand yet, so
    // this one clamps; the same call on the newcomer finds it taken and goes the other way.
    holder->CrabFlyComplete();
    ASSERT_TRUE(FightManager::IsClampIng);
    ASSERT_EQ(FightManager::TargetCrab, holder);
    EXPECT_TRUE(holder->crab().IsLock) << "it holds the hand";
    // Lowered first so that the refill to maxhp can be seen.
    holder->_hp = 5;

    newcomer->CrabFlyComplete();
    EXPECT_TRUE(newcomer->isDead) << "the newcomer goes";
    EXPECT_EQ(FightManager::TargetCrab, holder);
    EXPECT_EQ(holder->_hp, holder->maxhp) << "the one holding is whole again";
    // The newcomer is dead at once but is disposed of only after some steps.
    fight.stepSeconds(0.5f);
    EXPECT_TRUE(newcomer->isDisposed);
}

// The phase number picks a row of hsk, whose entry 2 is the time the helmet stays shut and entry 3
// the damage it throws back. Starting phase 2 during phase 1 must replace both values and restart
// the timer while the same shield stays up.
TEST_F(KindOps, ASecondHelmetPhaseKeepsTheHelmetShutForItsOwnTime) {
    const Ref<MonsterObject> boss = spawn(kHelmetBoss, {0, 0, 10});
    ASSERT_TRUE(boss);
    boss->HelmetElude(1);
    // The shield effect is not there as soon as the call returns, so it is waited for before its
    // address is kept.
    ASSERT_TRUE(fight.idleUntil([&] { return static_cast<bool>(boss->weapons().ReboundEff); }, 2));
    const EffectObject* shield = boss->weapons().ReboundEff.get();
    fight.stepSeconds(2);
    boss->HelmetElude(2);
    EXPECT_EQ(*timers().intervalOf({boss.get(), &MonsterObject::HelmetEludeEnd}), boss->MonsterCfg->hsk[2][2]);
    EXPECT_EQ(boss->weapons().ReboundEff.get(), shield) << "no second shield";
    EXPECT_EQ(boss->weapons().ReboundDamage, static_cast<int>(boss->MonsterCfg->hsk[2][3]));
    // Stops half a second short of the second phase's own time. An end timer left over from the
    // first phase would be 2 s ahead and could open the helmet before this.
    fight.stepSeconds(boss->MonsterCfg->hsk[2][2] - 0.5f);
    EXPECT_TRUE(boss->weapons().ReboundEff) << "the first phase's time is not what ends it";
    ASSERT_TRUE(fight.idleUntil([&] { return !boss->weapons().ReboundEff; }, 2));
    EXPECT_EQ(boss->curState, EAnimatorState::Elude_end);
}

TEST_F(KindOps, AThicketLaunchedBySpringDropsBackOntoItsMonster) {
    const Ref<MonsterObject> creeper = spawn(kCreeper, {0, 0, 18});
    ASSERT_TRUE(creeper && creeper->pendantObject) << "in its thicket";
    // The place is local to the thicket's parent, so it can be compared later even if the creeper
    // itself has moved.
    const Vec3 place = creeper->pendantObject->localPosition();
    const int hitPoints = creeper->_hp;
    creeper->SpringFly({0, 1, 0}, 5000, 10, 7);
    fight.stepSeconds(0.5f);
    EXPECT_GT(creeper->pendantObject->localPosition().y, place.y + 0.5f) << "the thicket falls from above";
    EXPECT_TRUE(creeper->spring().IsSpringTrigg);
    // This makes 1.2 s since the launch, by when the thicket must be back and its landing damage
    // taken.
    fight.stepSeconds(0.7f);
    EXPECT_NEAR(distance(creeper->pendantObject->localPosition(), place), 0, 1e-3f) << "back in its place";
    EXPECT_FALSE(creeper->spring().IsSpringTrigg) << "it has landed on its monster";
    EXPECT_EQ(creeper->_hp, hitPoints - 7);
}

TEST_F(KindOps, APieceOfArmourTakesAPointForEachHitWhateverItsDamage) {
    const Ref<MonsterObject> cabbage = spawn(kCrateCabbage, {0, 0, 12});
    ASSERT_TRUE(cabbage && cabbage->puppetComponent && cabbage->puppetComponent->puppetController);
    // The armour hangs under the bone that takes the hit, and the bone's name is also the key of
    // its points in PumBorkenData.
    Node& chest = cabbage->puppetComponent->puppetController->node().child("Bip001 Spine1");
    const Handle<Renderer> crate = chest.child("Crate").findComponent<Renderer>();
    ASSERT_TRUE(crate && crate->material());
    // These three fields describe the hit that UpdatePumBorken works from; they are filled in by
    // hand because no shot is fired.
    cabbage->_HitColliderName = CfgText(chest.name());
    cabbage->_HitColliderObject = chest;
    cabbage->_colider_l = true;
    // Five points, one lost to each hit: the first leaves 4 and a threshold of 0.8, the fifth
    // leaves 0 and 0. A damage of 999 costs no more than the damage of 1 in the sixth hit, which
    // finds nothing left to take.
    for (int hit = 1; hit <= 5; ++hit) {
        cabbage->UpdatePumBorken(nullptr, 999);
        EXPECT_FLOAT_EQ(cabbage->weapons().PumBorkenData[chest.name()], 5.0f - hit);
        EXPECT_FLOAT_EQ(crate->material()->getFloat("_Threshold"), (5.0f - hit) / 5) << "cracks a fifth each hit";
    }
    cabbage->UpdatePumBorken(nullptr, 1);
    EXPECT_FLOAT_EQ(cabbage->weapons().PumBorkenData[chest.name()], 0) << "not below nothing";
}

// The link runs both ways: the carrier has IsPickup, while the crab has IsLock and its owner's
// gid. The carrier's death has to undo the crab's side within the same call, as no step passes
// before the checks.
TEST_F(KindOps, ACarriersDeathFreesTheCrabItHolds) {
    const Ref<MonsterObject> crab = spawn(kCrab, {1, 0, 9});
    const Ref<MonsterObject> carrier = spawn(kCarrier, {-1, 0, 11});
    ASSERT_TRUE(crab && carrier);
    ASSERT_TRUE(fight.idleUntil([&] { return carrier->crab().IsPickup; }, 30)) << "it picks the crab up";
    EXPECT_EQ(crab->crab().ownerGid, carrier->objectGid);
    EXPECT_TRUE(crab->crab().IsLock);
    carrier->setDead(nullptr);
    EXPECT_FALSE(crab->crab().IsLock);
    EXPECT_EQ(crab->crab().ownerGid, 0) << "free for another carrier";
    ASSERT_TRUE(crab->baseObject);
    // The crab's node must also leave the carrier's node tree, or it would go on moving with, and
    // sharing the fate of, a dead body.
    EXPECT_FALSE(crab->baseObject->isUnder(*carrier->baseObject)) << "no longer in its hand";
    EXPECT_FALSE(crab->isDead);
}

TEST_F(KindOps, TwoCarriersForOneCrabLeaveItToTheFirst) {
    const Ref<MonsterObject> crab = spawn(kCrab, {0, 0, 9});
    const Ref<MonsterObject> near = spawn(kCarrier, {0.5f, 0, 11});
    const Ref<MonsterObject> far = spawn(kCarrier, {-2, 0, 13});
    ASSERT_TRUE(crab && near && far);
    ASSERT_TRUE(fight.idleUntil([&] { return near->crab().IsPickup || far->crab().IsPickup; }, 30));
    // Either carrier may get there first, so the roles are taken from what happened and not from
    // the distances at the start.
    const Ref<MonsterObject>& holder = near->crab().IsPickup ? near : far;
    const Ref<MonsterObject>& other = near->crab().IsPickup ? far : near;
    EXPECT_EQ(crab->crab().ownerGid, holder->objectGid);
    // Gives the loser half a second in which it could try to take the crab.
    fight.stepSeconds(0.5f);
    EXPECT_FALSE(other->crab().IsPickup || other->crab().IsPickIng) << "the other does not take it from the first";
}

// Objects are pooled, so one pointer can stand for several lives. The grape remembers its allies
// by LifeLink, and a link to an ended life must be dropped without touching the monster that now
// uses the same object.
TEST_F(KindOps, AGrapesAuraLeavesTheNextLifeOfOneThatWasInItAlone) {
    const Ref<MonsterObject> grape = spawn(kGrape, {0, 0, 12});
    const Ref<MonsterObject> ally = spawn(kBrute, {0, 0, 30});
    ASSERT_TRUE(grape && ally);
    // Taken while the ally is still in its first life; a link made after the reuse would name the
    // new life instead.
    const LifeLink<MonsterObject> lastLife = *ally;
    ally->setDead(nullptr);
    ASSERT_TRUE(fight.idleUntil([&] { return ally->isDisposed; }, 10));
    const Ref<MonsterObject> again = spawn(kBrute, {0, 0, 30});
    ASSERT_EQ(again.get(), ally.get()) << "the same object, from the pool, far from the grape";
    // The new life gets the aura's effect on its own account. If the grape removed effects through
    // the old link, this one would vanish and the check below would fail.
    EffectsManager::PlayEff(again->objectGid, kAuraEffect, {}, again->getCurPosition());
    ASSERT_TRUE(fight.idleUntil([&] { return EffectsManager::HasIdEff(again->objectGid, kAuraEffect); }, 5));
    ASSERT_TRUE(spawn(kBrute, {1, 0, 12})) << "someone in the aura";

    // Its last life had been in the aura.
    grape->grape().listRangeBuffMo.push_back(lastLife);
    // With a range of 5, the brute 1 m away is in the aura, while the reused one at z 30 is 18 m
    // from the grape and outside it.
    grape->grape().buffRange = 5;
    grape->grape().ranBufId = kAuraEffect;
    grape->grape().nBuffId = kAuraEffect;
    grape->canAttack(false);
    grape->UpdateRangeMonsterEffect();
    EXPECT_TRUE(EffectsManager::HasIdEff(again->objectGid, kAuraEffect)) << "its new life keeps its effects";
    EXPECT_TRUE(std::ranges::none_of(grape->grape().listRangeBuffMo, [&](const auto& in) { return in == lastLife; }))
        << "the old life has left the aura";
}

// Steps of the kinds' and the behaviours' tables that the fight of each kind does not show by itself.

/// A brute of `kind` that has come out in stage 2-1.
Ref<MonsterObject> aBruteOfKind(support::FightStart& fight, int kind) {
    auto& monsters = GlobalConfigManager::MonsterCfg2()->cfg;
    // The row is copied, changed and stored under a new id, so the brute's own row keeps its kind.
    // This has to happen before the monster is created from that id.
    auto row = monsters[kBrute];
    row.mt = kind;
    monsters.edit()[kBruteOfAKind] = row;
    if (!fight.enterStage(1)) return nullptr;
    const Ref<MonsterObject> monster = MonsterManager::CreateMonsterByid(kBruteOfAKind, true, {0, 0, 12}, {});
    if (!monster || !fight.idleUntil([&] { return monster->isInitized && monster->emergeEnd; }, 10)) return nullptr;
    return monster;
}

// Each case gives the same brute body another kind and kills it with one head shot, so the kind's
// rules alone decide whether the splash appears.
TEST(KindSteps, AHeadShotKillSplashesOnlyTheKindsWhoseRulesSaySo) {
    struct Case {
        const char* name;
        int kind;
        bool splashes;
    };
    const Case cases[] = {
        {"ordinary", MonsterKind::Ordinary, true},
        {"death blast", MonsterKind::DeathBlast, true},
        {"convert", MonsterKind::Convert, true},
        {"death buffer", MonsterKind::DeathBuffer, true},
        {"direct caster", MonsterKind::DirectCaster, false},
        {"item layer", MonsterKind::ItemLayer, false},
        {"cow", MonsterKind::Cow, false},
        {"grass", MonsterKind::Grass, false},
        {"lightning-proof, whose one rule is that", MonsterKind::LightningProof, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds its row under the same id and starts its own fight, which a process of
        // its own keeps apart from the others.
        support::inOwnProcess([&] {
            support::FightStart fight;
            const Ref<MonsterObject> monster = aBruteOfKind(fight, c.kind);
            ASSERT_TRUE(monster) << "it comes out";
            const Handle<Node> head = monster->GetObjectPendant(BodyPoint::Head);
            // A missing head gives a null collider, so the one assert below covers both a missing
            // head and a head without a collider.
            const Handle<Collider> collider = head ? head->findComponentInChildren<Collider>(Search::All) : nullptr;
            ASSERT_TRUE(collider);
            // A bare skill object stands for the bullet: it only has the owner and the config row
            // it needs and is never fired.
            const Ref<SkillObject> shot = makeRef<SkillObject>();
            shot->owner = FightManager::_player.get();
            shot->SkillCfg = GlobalConfigManager::SkillCfg2()->cfg.find(kPistolBullet);
            const Collision hit{.collider = collider, .node = &collider->node(), .point = head->position()};
            ASSERT_TRUE(monster->isHeadShot(&hit));
            // Ten more than its hit points, so this single hit kills; a survivor would say nothing
            // about the splash of a kill.
            monster->onTakeDamage(Ref<BaseObject>(shot.get()), monster->hp() + 10, &hit, collider);
            ASSERT_TRUE(monster->isDead);
            // The splash is looked up under gid 0 and not under the monster's own gid.
            EXPECT_EQ(EffectsManager::HasIdEff(0, kHeadKillSplash), c.splashes);
        });
    }
}

// A wave entry may send a monster along a way of its own; there a behaviour's walk takes the place of the plain one.
TEST(KindSteps, OnAWayABehaviourWalksAsItsOwn) {
    struct Case {
        const char* name;
        const char* entry;
        /// Its own walk, seen at one moment of it.
        std::function<bool(MonsterObject&)> walksAsItsOwn;
    };
    const Case cases[] = {
        {"the watermelon rolls down it",
         R"({"id": 2508, "p": {"x": -0.6, "z": 14}, "way": [null, {"x": -0.6, "z": 10}, {"x": 0, "z": 6}]})",
         [](MonsterObject& melon) {
             // Both must hold in the same step: the roll's movement is on and the rolling clip is
             // the one playing.
             return melon.melon().WamelonMoveing && melon.curState == EAnimatorState::Elude_loop;
         }},
        {"the creeper in its thicket creeps on between its watches",
         R"({"id": 2412, "p": {"x": 0.5, "z": 16}, "way": [null, {"x": 0.5, "z": 12}, {"x": 0, "z": 8}]})",
         [watched = false](MonsterObject& creeper) mutable {
             // The flag lives in the lambda and lasts from call to call, so the order counts: it
             // must have watched at least once and be past z 14. From its start at z 16 that is
             // halfway to the first point of its way, at z 12.
             watched = watched || creeper.curState == EAnimatorState::Watch;
             return watched && creeper.getCurPosition().z < 14;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::inOwnProcess([&] {
            support::FightStart fight;
            ASSERT_TRUE(fight.enterStage(1));
            const auto entry = GameScripts::CfgByClass::mapRecord<C_c_lib_cfg_list_monsters>(c.entry);
            const Ref<MonsterObject> monster =
                MonsterManager::CreateMonsterBycfg(nullptr, &entry, 0, true, kZero, {}, nullptr, false);
            ASSERT_TRUE(monster);
            // The walk counts only while the monster is still on its way; the same movement after
            // the way has ended would not pass.
            EXPECT_TRUE(fight.idleUntil([&] { return monster->isWaying && c.walksAsItsOwn(*monster); }, 10));
        });
    }
}

}  // namespace
}  // namespace GameWorld
