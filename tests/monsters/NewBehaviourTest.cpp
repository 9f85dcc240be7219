// A behaviour added as docs/content.md's "A new behaviour" says, from this file alone: its steps, its registration and
// a monster row that names it, met in a fight.
#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "fight/run/FightManager.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

/// Its "aitype".
constexpr int kSidestepper = 8800;
/// The id of the monster row that uses it: a number of its own, as a row is not named by its behaviour.
constexpr int kSidestepperRow = 9400;
/// The tomato brute, whose model and swipe it borrows.
constexpr int kBrute = 2075;
/// How far to the side of its spawn point it heads.
constexpr float kStep = 3;

/// What it keeps for one life.
struct SidestepperState {
    int updates = 0;
    int arrivals = 0;
};
/// Its deaths, which outlive the lives.
int deaths = 0;

Behaviour sidestepperBehaviour() {
    return {
        .update = [](MonsterObject& m) { ++m.state<SidestepperState>().updates; },
        .moveTarget = [](const MonsterObject& m) -> std::optional<Vec3> { return m.position + Vec3(kStep, 0, 0); },
        .arrive = [](MonsterObject& m) { ++m.state<SidestepperState>().arrivals; },
        .death = [](MonsterObject&) { ++deaths; },
    };
}

[[maybe_unused]] const bool registered = registerBehaviour(kSidestepper, sidestepperBehaviour());

TEST(NewBehaviour, ItsStepsRunInAFight) {
    support::FightStart fight;
    // Its row, before any monster of the fight holds a row of the table.
    auto& monsters = GlobalConfigManager::MonsterCfg2()->cfg;
    auto row = monsters[kBrute];
    row.aitype = kSidestepper;
    monsters.edit()[kSidestepperRow] = row;
    ASSERT_TRUE(fight.enterStage(1));

    const Vec3 spawnAt{0, 0, 12};
    const Ref<MonsterObject> monster = MonsterManager::CreateMonsterByid(kSidestepperRow, true, spawnAt, {});
    ASSERT_TRUE(monster);
    ASSERT_TRUE(fight.idleUntil([&] { return monster->isInitized && monster->emergeEnd; }, 10));
    EXPECT_EQ(monster->aiType, kSidestepper);

    const SidestepperState& own = monster->state<SidestepperState>();
    ASSERT_TRUE(fight.idleUntil([&] { return own.arrivals > 0; }, 30)) << "it heads for its own point";
    const Vec3 at = monster->getCurPosition();
    EXPECT_LT(distance(Vec3(at.x, 0, at.z), monster->position + Vec3(kStep, 0, 0)), 1)
        << "to the side, not at the player";
    EXPECT_GT(own.updates, 10) << "its step runs with every AI step";

    monster->setDead(nullptr);
    ASSERT_TRUE(fight.idleUntil([&] { return monster->isDead; }, 5));
    fight.idleUntil([] { return false; }, 2);
    EXPECT_EQ(deaths, 1) << "its death step runs once";
}

}  // namespace
}  // namespace GameWorld
