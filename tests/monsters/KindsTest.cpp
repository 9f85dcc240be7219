#include <gtest/gtest.h>

#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "platform/render/Renderer.h"
#include "support/game/MonsterKinds.h"
#include "ui/PanelMgr.h"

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

/// Shoots the balloon until it bursts, then sees the boss fall, lie weak and rise under a new balloon.
KindWatch fallsAndRisesAgain() {
    return [burst = false, weak = false](KindFight& fight, MonsterObject& boss) mutable {
        if (!burst) {
            if (boss.balloon.BalluteTrans && boss.balloon.BalluteTrans->isActive() && !boss.balloon.Rising) {
                fight.aimAt(boss.balloon.BalluteTrans->position());
            }
            burst = boss.balloon.CurBalluteHp <= 0;
            return false;
        }
        weak = weak || boss.curState == EAnimatorState::Weak;
        return weak && boss.balloon.Rising && boss.balloon.BalluteRender &&
               boss.balloon.BalluteRender->node().isActive();
    };
}

/// Sees the roulette of a box that was shot down open, spin and pay.
KindWatch opensItsRouletteAndPays() {
    return [shown = false, wealth = 0](KindFight&, MonsterObject&) mutable {
        // The roulette draws from the prizes that the max wave's end chose; here the stage brings the box itself.
        ChapterManager::setBoxLib(1);
        const int now = DataManager::player->Money + DataManager::player->Diamonds + PlayerManager::getItemNum(4001) +
                        PlayerManager::getItemNum(3001);
        if (!shown) {
            shown = PanelMgr::IsShow("DFightBoxPanel");
            wealth = now;
            return false;
        }
        return !PanelMgr::IsShow("DFightBoxPanel") && now > wealth;
    };
}

/// Sees a monster nearby take `buff` from the monster watched.
KindWatch givesItsNeighbours(int buff) {
    return [buff](KindFight&, MonsterObject& giver) {
        return std::ranges::any_of(KindFight::livingMonsters(), [&](const Ref<MonsterObject>& other) {
            return other.get() != &giver && other->bufferComponent && other->bufferComponent->hasValid(buff);
        });
    };
}

/// Sees the dragon fruit charge, and then broken by shots, run.
KindWatch chargesAndIsBroken() {
    return [charged = false](KindFight&, MonsterObject& pitaya) mutable {
        charged = charged || pitaya.pitaya.PitayaIng;
        return charged && pitaya.pitaya.PitayMoveIng;
    };
}

/// Sees another monster hurt by the trap before anyone has fired.
KindWatch hurtsWhoStepsOnIt() {
    return [](KindFight&, MonsterObject& trap) {
        return std::ranges::any_of(KindFight::livingMonsters(), [&](const Ref<MonsterObject>& other) {
            return other.get() != &trap && trap.OneMonster.contains(other->objectGid) && other->hp() < other->maxhp;
        });
    };
}

/// Sees the boss dance sub-waves in, and the dance end.
KindWatch dancesItsSubWavesIn() {
    return [danced = false, came = false](KindFight& fight, MonsterObject& boss) mutable {
        danced = danced || boss.dance.DanceIng;
        came = came || (danced && brings(2081)(fight, boss));
        return came && !boss.dance.DanceIng;
    };
}

/// Sees the lurker jump into its bush and pop out of one again.
KindWatch hidesAndPopsOut() {
    return [hid = false](KindFight&, MonsterObject& lurker) mutable {
        hid = hid || lurker.grass.Jumping;
        return hid && lurker.curState == EAnimatorState::Watch;
    };
}

/// Sets the mine off with the fight's mine button once a zombie has walked up to it, and sees the blast hurt the zombie
/// and take the mine away.
KindWatch goesOffUnderAZombie() {
    return [](KindFight& fight, MonsterObject& mine) {
        const auto zombies = KindFight::livingMonsters();
        const auto near = std::ranges::find_if(zombies, [&](const Ref<MonsterObject>& other) {
            return other.get() != &mine && distance(other->getCurPosition(), mine.getCurPosition()) < mine.attackRange;
        });
        if (near == zombies.end()) return false;
        if (!mine.isDead) {
            if (!mine.isDetonate) fight.tap("DFightPanel", "BOOM");
            return false;
        }
        return (*near)->hp() < (*near)->maxhp;
    };
}

/// Sees the watermelon roll, and stop rolling: broken by shots or on what it hit.
KindWatch rollsAndStops() {
    return [rolled = false](KindFight&, MonsterObject& melon) mutable {
        rolled = rolled || melon.melon.WamelonMoveing;
        return rolled && !melon.melon.WamelonMoveing;
    };
}

/// Sees the diver go under in deep water, peek out to watch, and come out on the far side. One killed in the water
/// sinks and is not pooled again, so it is fought on land.
KindWatch divesWatchesAndComesOut() {
    constexpr float kClearOfThePond = 7;
    return [watched = false](KindFight&, MonsterObject& diver) mutable {
        watched = watched || (diver.swimmer.Swimming && diver.curState == EAnimatorState::Diving_watch);
        return watched && !diver.swimmer.Swimming && diver.getCurPosition().z < kClearOfThePond;
    };
}

/// Sees the plum rise under its balloon and then come down as a plain zombie from the air.
KindWatch risesAndComesDown() {
    return [rose = false](KindFight&, MonsterObject& plum) mutable {
        rose = rose || plum.balloon.Rising;
        return rose && plum.aiType == AiType::Plain && plum.isGround();
    };
}

// One row for each special kind.
const KindCase kKinds[] = {
    {.name = "Summoner", .monster = 2078, .stage = 2400, .behaviour = [] { return brings(2081); }},
    {.name = "Healer",
     .monster = 2502,
     .stage = 2502,
     .behaviour = [] { return givesItsNeighbours(2500); },
     .holdFire = true},
    {.name = "Pitaya", .monster = 2503, .stage = 2503, .behaviour = chargesAndIsBroken},
    {.name = "NailTrap", .monster = 2505, .stage = 2505, .behaviour = hurtsWhoStepsOnIt, .holdFire = true},
    {.name = "Watermelon", .monster = 2508, .stage = 2508, .behaviour = rollsAndStops},
    {.name = "Swimmer", .monster = 2514, .stage = 2514, .behaviour = divesWatchesAndComesOut, .holdFire = true},
    {.name = "Mine", .monster = 2506, .stage = 2506, .behaviour = goesOffUnderAZombie, .holdFire = true},
    {.name = "Grape",
     .monster = 2509,
     .stage = 2509,
     .behaviour = [] { return givesItsNeighbours(2501); },
     .holdFire = true},
    {.name = "BasketBoss",
     .monster = 2511,
     .stage = 2511,
     .behaviour = [] { return [](KindFight&, MonsterObject& m) { return m.basket.BasketBossDodgeIng; }; },
     .holdFire = true},
    {.name = "DancingBoss", .monster = 2520, .stage = 2519, .behaviour = dancesItsSubWavesIn},
    {.name = "GrassHider", .monster = 2512, .stage = 2512, .behaviour = hidesAndPopsOut, .holdFire = true},
    {.name = "RisingPlum", .monster = 126, .stage = 2526, .behaviour = risesAndComesDown, .holdFire = true},
    {.name = "BalloonBoss", .monster = 2500, .stage = 2500, .behaviour = fallsAndRisesAgain, .holdFire = true},
    // A box that was shot down goes through its roulette, not through a death.
    {.name = "TreasureBox",
     .monster = 2501,
     .stage = 2501,
     .behaviour = opensItsRouletteAndPays,
     .end = KindEnd::Leaves},
};

class Kinds : public testing::TestWithParam<KindCase> {};

TEST_P(Kinds, ShowsItsWayEndsItsWaveAndLivesItsSecondLifeAlike) {
    const KindCase& kind = GetParam();
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const MonsterObject* firstObject = nullptr;
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life == 1 ? "the first life" : "the second life");
        const Ref<MonsterObject> monster = fight.nextLife(!kind.holdFire, kind.seconds);
        ASSERT_TRUE(monster) << "it comes";
        if (life == 2) {
            EXPECT_EQ(monster.get(), firstObject) << "the second is the first's object, from the pool";
        }
        firstObject = monster.get();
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
