#pragma once

// The fight's objects by name only, for headers that hold links to them.

#include "fight/actors/LifeLink.h"

namespace platform {
class Node;
}

namespace GameWorld::GameScripts::GameObjects {
class BaseObject;
class FightObject;
class MonsterObject;
class NpcObject;
class PlayerObject;
}  // namespace GameWorld::GameScripts::GameObjects
