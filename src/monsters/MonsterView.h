// What code outside the monsters reads of a monster, without the monster's whole header.
#pragma once

#include <vector>

#include "fight/FightObjects.h"

namespace platform {
class BoxCollider;
}

namespace GameWorld::GameScripts::GameObjects {

class PickUpObject;

// ---- The fight's actors, weapons and buffs.

/// The monster that `object` is, or null for any other object.
MonsterObject* asMonster(BaseObject* object);
const MonsterObject* asMonster(const BaseObject* object);
/// The same as a shared link, to hand it on to the monsters' own code.
Ref<MonsterObject> asMonsterRef(BaseObject* object);

/// The class that the damage calculation and the player's dodge read: bosses are one class of their own, any other
/// monster is of its table's combat type.
inline constexpr int kBossCombatClass = 3;
int combatClassOf(const MonsterObject& monster);
/// Its `MonsterKind`.
int kindOf(const MonsterObject& monster);
/// Its entry is over, so it may be fought.
bool hasEmerged(const MonsterObject& monster);
/// The pick-up that it carries to throw as its projectile, or null.
PickUpObject* carriedPickUp(const MonsterObject& monster);
/// A piercing shot goes on through it.
bool letsShotsThrough(const MonsterObject& monster);
/// Metres a second that it moves at now, boosts included.
float moveSpeedOf(const MonsterObject& monster);
/// The shells of the item-layer monsters around the player, which shell bullets pass through.
std::vector<Handle<BoxCollider>> itemLayerShells();

}  // namespace GameWorld::GameScripts::GameObjects
