#pragma once

#include "Game.h"

namespace platform {
class Node;
}

namespace GameWorld::GameScripts::GameObjects {

/// The lemon (aiType 25), which carries a shield on its back or before it.
struct LemonState {
    bool LemonMoveIng = false;
    bool ShieldBack = true;  ///< the shield is on its back
    bool LemonStop = false;
    Handle<Node> tfBoneLemonSheild;  ///< the mount "Prop1"
    Handle<Node> tfLemonShield;      ///< the shield
};

struct Behaviour;
/// The lemon's steps.
Behaviour lemonBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
