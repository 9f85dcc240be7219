#pragma once

// What code outside the monsters reads of one, without the monster's whole header.

#include <optional>

#include "Game.h"

namespace GameWorld::GameScripts::GameObjects {

class FightObject;
class MonsterObject;

// ---- For the fight's screens and lessons. An actor that is no monster answers as a monster that shows nothing.

/// The monster as the actor it is, for code that holds it by name only; null stays null.
FightObject* asFightObject(MonsterObject* monster);

/// Where the off-screen arrow points at it, over its body; none while it gets no arrow: dead, not yet in place, of a
/// special kind, or its row hides the arrow.
std::optional<Vec3> arrowPoint(FightObject& actor);
/// Its entry is over, so the plainer arrows point at it.
bool hasEmerged(const FightObject& actor);
/// A boss's whole hit points, which its bar shows; none for any other.
std::optional<int> bossMaxHp(const FightObject& actor);
/// Its row of the monster table; 0 for an actor that is no monster.
int monsterRowOf(const FightObject& actor);

}  // namespace GameWorld::GameScripts::GameObjects
