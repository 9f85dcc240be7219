// What code outside the monsters reads of one, without the monster's whole header.
#pragma once

#include <optional>
#include <vector>

#include "fight/FightObjects.h"

namespace platform {
class BoxCollider;
}

namespace GameWorld::GameScripts::GameObjects {

// ---- Between the two names of one actor, where the monster's type is not known.

/// The monster that `object` is, or null for any other object.
MonsterObject* asMonster(BaseObject* object);
const MonsterObject* asMonster(const BaseObject* object);
/// The same as a shared link, to hand it on to the monsters' own code.
Ref<MonsterObject> asMonsterRef(BaseObject* object);
/// The monster as the actor it is, for code that sees the monster only by name; null stays null.
FightObject* asFightObject(MonsterObject* monster);

// ---- Of any fighting actor: one that is no monster answers as a monster that shows nothing.

/// Its entry is over, so it may be fought and the plainer arrows point at it.
bool hasEmerged(const FightObject& actor);
/// A living monster of the plain kind, which a friend shoots at.
bool isOrdinaryMonster(const FightObject& actor);
/// Where the off-screen arrow points at it, over its body; none while it gets no arrow: dead, not yet in place, of a
/// special kind, or its row hides the arrow.
std::optional<Vec3> arrowPoint(FightObject& actor);
/// Points that outline its body, the corners and middle of its collider's box, to tell whether any of it is seen;
/// none without a collider.
std::vector<Vec3> bodyOutline(const FightObject& actor);
/// Its row of the monster table; 0 for an actor that is no monster, which has no row.
int monsterRowOf(const FightObject& actor);

// ---- Of a monster, for the fight's actors, weapons and buffs.

/// The class that the damage calculation and the player's dodge read: bosses are one class of their own, any other
/// monster is of its table's combat type.
inline constexpr int kBossCombatClass = 3;
int combatClassOf(const MonsterObject& monster);
/// A boss's whole hit points, which its bar shows; none for a monster that is no boss, or for none.
std::optional<int> bossMaxHp(const MonsterObject* monster);
/// The shells of the item-layer monsters around the player, which shell bullets pass through.
std::vector<Handle<BoxCollider>> itemLayerShells();

}  // namespace GameWorld::GameScripts::GameObjects
