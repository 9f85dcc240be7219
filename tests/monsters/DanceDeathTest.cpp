// A dancing boss killed while its sub-wave is still loading takes that sub-wave with it, and the wave count stays true.
#include <gtest/gtest.h>

#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/StrawDance.h"
#include "support/game/MonsterKinds.h"

namespace GameWorld {
namespace {

using GameWorld::GameScripts::Manager::FightManager;
using support::KindCase;
using support::KindFight;

// Counts the living monsters but leaves out those whose stat is 1: with three living and one of
// them at stat 1 it gives 2.
int livingCounted() {
    int n = 0;
    for (const Ref<MonsterObject>& m : KindFight::livingMonsters()) n += m->stat == 1 ? 0 : 1;
    return n;
}

TEST(DancingBossDeath, WhileItsSubWaveLoadsLeavesTheNextWaveWhole) {
    const KindCase kind{.name = "DancingBoss", .monster = 2520, .stage = 2519};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> boss = fight.nextLife(false, 90);
    ASSERT_TRUE(boss);
    ASSERT_TRUE(fight.fightUntil([&] { return boss->dance().DanceIng; }, true, 90)) << "hurt, it dances";
    // The fight's counter takes in the sub-wave before its monsters are there to list, so a
    // counter above the size of the living list marks the moment when the sprouts are still
    // loading.
    ASSERT_TRUE(fight.fightUntil(
        [] { return FightManager::CurMonsterNum() > static_cast<int>(KindFight::livingMonsters().size()); }, false, 30))
        << "its first sub-wave is on its way";

    // With one hit point left, a hit of 5 kills the boss within this call, before another step can
    // bring the sprouts in.
    boss->_hp = 1;
    boss->onTakeDamage(Ref<BaseObject>(FightManager::_player.get()), 5, nullptr, nullptr);
    ASSERT_TRUE(boss->isDead);
    EXPECT_EQ(FightManager::CurMonsterNum(), 0) << "its sprouts die with it";

    const Ref<MonsterObject> second = fight.nextLife(false, 90);
    ASSERT_TRUE(second) << "the next wave comes";
    EXPECT_EQ(FightManager::CurMonsterNum(), livingCounted()) << "the sprouts that loaded dead were counted once";
    // The condition is never true, so this runs its whole 3 s, time for a wrong count to end the
    // fight.
    fight.fightUntil([] { return false; }, false, 3);
    EXPECT_FALSE(FightManager::fightResult) << "the next wave lasts while its boss lives";
    EXPECT_FALSE(second->isDead);
}

}  // namespace
}  // namespace GameWorld
