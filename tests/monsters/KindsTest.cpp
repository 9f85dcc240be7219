#include <gtest/gtest.h>

#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"
#include "support/game/MonsterKinds.h"

namespace GameWorld {
namespace {

using GameWorld::GameScripts::Manager::FightManager;
using support::KindCase;
using support::KindEnd;
using support::KindFight;
using support::KindWatch;

/// Sees a monster of `id` come into the fight while the life is watched.
KindWatch brings(int id) {
    return [id](KindFight&, MonsterObject&) {
        return std::ranges::any_of(KindFight::livingMonsters(),
                                   [id](const Ref<MonsterObject>& other) { return other->monsterid == id; });
    };
}

/// A crab has hold of the player's hand.
KindWatch clamps() {
    return [](KindFight&, MonsterObject& crab) {
        return FightManager::IsClampIng && FightManager::TargetCrab.get() == &crab && crab.crab.IsLock;
    };
}

/// A carrier has thrown a crab, which then flew.
KindWatch throwsACrab() {
    return [](KindFight&, MonsterObject&) {
        return std::ranges::any_of(KindFight::livingMonsters(), [](const Ref<MonsterObject>& other) {
            return other->aiType == AiType::Crab && other->crab.throw_outed && other->arc.isParabRun;
        });
    };
}

/// A grown weapon is thrown, and grows back.
KindWatch throwsAndRegrowsItsClub() {
    return [thrown = false](KindFight&, MonsterObject& brute) mutable {
        const bool shown = brute.weapons.r_w && brute.weapons.r_w->isActive();
        if (!shown && brute.curState == EAnimatorState::Attack_end2) thrown = true;
        return thrown && shown;
    };
}

/// The helmet is shut, and a shot that hits it comes back at the player.
KindWatch sendsAShotBack() {
    return [hp = -1](KindFight&, MonsterObject& boss) mutable {
        const int now = DataManager::fight ? DataManager::fight->hp : 0;
        const bool ducked = boss.curState == EAnimatorState::Elude_loop && boss.weapons.ReboundEff;
        const bool hurt = ducked && hp >= 0 && now < hp;
        hp = ducked ? now : -1;
        return hurt;
    };
}

/// A monster held at a side mount is thrown along its arc and lands on its feet.
KindWatch tossesASideSpawn() {
    return [flying = std::vector<int>()](KindFight&, MonsterObject&) mutable {
        for (const Ref<MonsterObject>& other : KindFight::livingMonsters()) {
            if (other->arc.isParabRun) flying.push_back(other->objectGid);
            if (std::ranges::count(flying, other->objectGid) && !other->arc.isParab && other->isGround()) return true;
        }
        return false;
    };
}

/// The helicopter keeps its height, and the boomer that it drops has come down and stopped being a falling body.
KindWatch dropsABoomer() {
    return [](KindFight&, MonsterObject& copter) {
        EXPECT_GT(copter.getCurPosition().y, 7) << "it flies level";
        return std::ranges::any_of(KindFight::livingMonsters(), [](const Ref<MonsterObject>& other) {
            return other->aiType == AiType::Boomer && other->boomer.bCheckGround;
        });
    };
}

/// A boomer has landed on the lane.
KindWatch lands() {
    return [](KindFight&, MonsterObject& boomer) {
        const Handle<RigidBody> body = boomer.baseObject ? boomer.baseObject->findComponent<RigidBody>() : nullptr;
        return boomer.boomer.bCheckGround && body && body->isKinematic() && boomer.getCurPosition().y < 0.5f;
    };
}

/// A piece of armour has cracked where it was hit.
KindWatch cracks() {
    return [](KindFight&, MonsterObject& cabbage) {
        const int whole = cabbage.MonsterCfg->broken.valueOr(2);
        for (const auto& [part, points] : cabbage.weapons.PumBorkenData) {
            if (points < whole) return true;
        }
        return false;
    };
}

/// It goes off by itself beside the player, who is hurt by the blast.
KindWatch goesOff() {
    return [hp = -1](KindFight&, MonsterObject& bomber) mutable {
        const int now = DataManager::fight ? DataManager::fight->hp : 0;
        if (hp < 0) hp = now;
        return bomber.selfkill && bomber.isDead && now < hp;
    };
}

/// It walks up and its blow hurts the player.
KindWatch swipes() {
    return [hp = -1](KindFight&, MonsterObject& brute) mutable {
        const int now = DataManager::fight ? DataManager::fight->hp : 0;
        if (hp < 0) hp = now;
        return brute.curState == EAnimatorState::Attack_end && now < hp;
    };
}

// One row for each special kind.
const KindCase kKinds[] = {
    {.name = "Plain", .monster = 2075, .stage = 2410, .behaviour = swipes, .holdFire = true},
    {.name = "Summoner", .monster = 2078, .stage = 2400, .behaviour = [] { return brings(2081); }},
    // A thrown crab clamps the player until it is shaken off, which kills it.
    {.name = "Crab", .monster = 2401, .stage = 2401, .behaviour = clamps, .holdFire = true},
    {.name = "CrabCarrier", .monster = 2402, .stage = 2401, .behaviour = throwsACrab, .holdFire = true},
    {.name = "PumpkinBrute", .monster = 2403, .stage = 2403, .behaviour = throwsAndRegrowsItsClub, .holdFire = true},
    {.name = "SideSpawner", .monster = 2405, .stage = 2405, .behaviour = tossesASideSpawn, .holdFire = true},
    {.name = "Helicopter",
     .monster = 2406,
     .stage = 2406,
     .behaviour = dropsABoomer,
     .end = KindEnd::Leaves,
     .holdFire = true},
    // A landed boomer lies in the lane until its wave is over and the lane is cleared.
    {.name = "Boomer", .monster = 315, .stage = 2406, .behaviour = lands, .end = KindEnd::Leaves, .holdFire = true},
    {.name = "Breakable", .monster = 2407, .stage = 2407, .behaviour = cracks, .pooled = false},
    {.name = "SelfDestroyer", .monster = 2408, .stage = 2408, .behaviour = goesOff, .holdFire = true},
    {.name = "HelmetBoss", .monster = 2404, .stage = 2404, .behaviour = sendsAShotBack, .seconds = 120},
};

class Kinds : public testing::TestWithParam<KindCase> {};

TEST_P(Kinds, ShowsItsWayEndsItsWaveAndLivesItsSecondLifeAlike) {
    const KindCase& kind = GetParam();
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    Ref<MonsterObject> first;  // kept, so that no later object can take its place in memory
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life == 1 ? "the first life" : "the second life");
        const Ref<MonsterObject> monster = fight.nextLife(!kind.holdFire, kind.seconds);
        ASSERT_TRUE(monster) << "it comes";
        if (life == 2) {
            if (kind.pooled) {
                EXPECT_EQ(monster, first) << "the second is the first's object, from the pool";
            } else {
                EXPECT_NE(monster, first) << "the first is not taken again";
            }
        }
        if (life == 1) first = monster;
        const int gid = monster->objectGid;

        const KindWatch watch = kind.behaviour();
        bool seen = false;
        EXPECT_TRUE(
            fight.fightUntil([&] { return seen = seen || watch(fight, *monster); }, !kind.holdFire, kind.seconds))
            << "its own behaviour is seen";

        bool killed = false;
        ASSERT_TRUE(fight.fightUntil(
            [&] {
                if (!KindFight::isOver(*monster, gid)) return false;
                killed = monster->objectGid == gid && monster->isDead && monster->_hp <= 0;
                return true;
            },
            true, kind.seconds))
            << "its life ends";
        EXPECT_EQ(killed, kind.end == KindEnd::Beaten) << (killed ? "it was killed" : "it left");

        const auto waveEnded = [life] { return life == 1 ? FightManager::CurWave >= 2 : FightManager::fightResult; };
        EXPECT_TRUE(fight.fightUntil(waveEnded, true, kind.seconds)) << "its wave ends";
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, Kinds, testing::ValuesIn(kKinds), support::kindName);

}  // namespace
}  // namespace GameWorld
