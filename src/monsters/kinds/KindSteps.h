#pragma once

// Small pieces that the special kinds' steps share.
#include <vector>

#include "Game.h"
#include "fight/run/FightManager.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"

namespace GameWorld::GameScripts::GameObjects {
class MonsterObject;
}

namespace GameWorld::GameScripts::GameObjects::KindSteps {

/// A timer that stands still while the fight is paused.
inline TimerOptions fightRate() {
    return {.scaled = true, .rate = &FightManager::Timerate};
}

/// A point around `spawn` drawn from two independent draws in -radius to +radius on x and z.
inline Vec3 aroundSpawn(Vec3 spawn, float radius) {
    const float x = rng().real(-radius, radius);
    const float z = rng().real(-radius, radius);
    return spawn + Vec3(x, 0, z);
}

/// A kind on its own move walks while `moving`.
void walkWhile(MonsterObject& monster, bool moving);

/// An elude ends at rest, ready for its next skill.
void endEludeReady(MonsterObject& monster);

/// Every live monster of `around` within the monster's attack range, other than itself, takes its blow.
void strikeAround(MonsterObject& monster, const std::vector<Ref<MonsterObject>>& around);

}  // namespace GameWorld::GameScripts::GameObjects::KindSteps
