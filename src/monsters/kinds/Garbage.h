#pragma once

#include "Game.h"

namespace GameWorld::GameScripts::GameObjects {

/// The garbage kind (aiType 4), which wanders between attacks.
struct GarbageState {
    Vec3 GarbageMoveTarget = kZero;
    bool CanGarbageMove = false;
    bool GarbageMoveIng = false;
};

struct Behaviour;
/// The garbage monster's steps.
Behaviour garbageBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
