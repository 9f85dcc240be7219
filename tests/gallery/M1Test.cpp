/*
 * Pictures a crab being lifted, flying and clamping the hand, all on stage 2401. Each test creates
 * a Watched and gives it a condition, which is checked while the fight runs. Two of the conditions
 * look a monster up with find, so they must allow for null until it appears.
 */
#include <gtest/gtest.h>

#include "fight/run/FightManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "support/game/MonsterKinds.h"

namespace GameWorld {
namespace {

using GameWorld::GameScripts::Manager::FightManager;
using support::KindFight;

/// The first living monster of `id` in the fight.
Ref<MonsterObject> find(int id) {
    for (const Ref<MonsterObject>& monster : KindFight::livingMonsters()) {
        if (monster->monsterid == id) return monster;
    }
    return nullptr;
}

/// A fight on a kind's test stage, watched without a shot until `ready` holds.
struct Watched {
    explicit Watched(int stage) : kind{.name = "picture", .stage = stage}, fight(kind) {}
    // Enters the stage itself, so call it once for each Watched. False means that the entry failed
    // or the time ran out.
    bool until(const std::function<bool()>& ready, float seconds = 40) {
        return fight.enter() && fight.fightUntil(ready, false, seconds);
    }
    // Must stay declared before the fight, which is built from it: members are initialised in the
    // order of declaration.
    support::KindCase kind;
    KindFight fight;
};

TEST(KindsPicture, ACarrierLiftsItsCrab) {
    Watched watched(2401);
    ASSERT_TRUE(watched.until([] {
        const Ref<MonsterObject> carrier = find(2402);
        return carrier && carrier->crab.IsPickup;
    }));
    watched.fight.stepSeconds(0.2f);
    watched.fight.savePicture("kind-crab-carrier");
}

TEST(KindsPicture, AThrownCrabFlies) {
    Watched watched(2401);
    ASSERT_TRUE(watched.until([] {
        const Ref<MonsterObject> crab = find(2401);
        // Waits until the crab is well on its way: in its arc at z = 8 it does not count yet, at z
        // = 6 it does.
        return crab && crab->arc.isParabRun && crab->getCurPosition().z < 6.5f;
    }));
    watched.fight.savePicture("kind-crab-flying");
}

TEST(KindsPicture, ACrabClampsTheHand) {
    Watched watched(2401);
    ASSERT_TRUE(watched.until([] { return FightManager::IsClampIng; }));
    watched.fight.stepSeconds(0.6f);
    watched.fight.savePicture("kind-crab-clamp");
}

}  // namespace
}  // namespace GameWorld
