// Steps of the kinds' and the behaviours' tables that the fight of each kind does not show by itself, met in a fight.
#include <functional>

#include <gtest/gtest.h>

#include "data/config/CfgMapping.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterEntry.h"
#include "data/config/SkillCfg.h"
#include "fight/actors/PlayerObject.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillObject.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Watermelon.h"
#include "platform/physics/Collider.h"
#include "support/Process.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

/// The tomato brute, whose row each case copies.
constexpr int kBrute = 2075;
/// The copy, made of the case's kind.
constexpr int kCopy = 9550;
/// The pistol's bullet, whose hits show their effects.
constexpr int kPistolBullet = 101;
/// The splash of a head-shot kill.
constexpr int kHeadKillSplash = 10;

/// A brute of `kind` that has come out in stage 2-1.
Ref<MonsterObject> aBruteOfKind(support::FightStart& fight, int kind) {
    auto& monsters = GlobalConfigManager::MonsterCfg2()->cfg;
    auto row = monsters[kBrute];
    row.mt = kind;
    monsters.edit()[kCopy] = row;
    if (!fight.enterStage(1)) return nullptr;
    const Ref<MonsterObject> monster = MonsterManager::CreateMonsterByid(kCopy, true, {0, 0, 12}, {});
    if (!monster || !fight.idleUntil([&] { return monster->isInitized && monster->emergeEnd; }, 10)) return nullptr;
    return monster;
}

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
        {"lightning-proof, without rules of its own", MonsterKind::LightningProof, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::inOwnProcess([&] {
            support::FightStart fight;
            const Ref<MonsterObject> monster = aBruteOfKind(fight, c.kind);
            ASSERT_TRUE(monster) << "it comes out";
            const Handle<Node> head = monster->GetObjectPendant(BodyPoint::Head);
            const Handle<Collider> collider = head ? head->findComponentInChildren<Collider>(Search::All) : nullptr;
            ASSERT_TRUE(collider);
            const Ref<SkillObject> shot = makeRef<SkillObject>();
            shot->owner = FightManager::_player.get();
            shot->SkillCfg = GlobalConfigManager::SkillCfg2()->cfg.find(kPistolBullet);
            const Collision hit{.collider = collider, .node = &collider->node(), .point = head->position()};
            ASSERT_TRUE(monster->isHeadShot(&hit));
            monster->onTakeDamage(Ref<BaseObject>(shot.get()), monster->hp() + 10, &hit, collider);
            ASSERT_TRUE(monster->isDead);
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
             return melon.melon().WamelonMoveing && melon.curState == EAnimatorState::Elude_loop;
         }},
        {"the creeper in its thicket creeps on between its watches",
         R"({"id": 2412, "p": {"x": 0.5, "z": 16}, "way": [null, {"x": 0.5, "z": 12}, {"x": 0, "z": 8}]})",
         [watched = false](MonsterObject& creeper) mutable {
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
            EXPECT_TRUE(fight.idleUntil([&] { return monster->isWaying && c.walksAsItsOwn(*monster); }, 10));
        });
    }
}

}  // namespace
}  // namespace GameWorld
