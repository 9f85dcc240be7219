#pragma once

#include "Game.h"

namespace GameWorld::GameScripts::GameObjects {

/// The watermelon (aiType 17), which rolls at the player.
struct WatermelonState {
    bool HitTagret = false;  ///< it hit its target
    bool WamelonMoveing = false;
    Vec3 WameMoveTargetPos = kZero;  ///< 2 m in front of the player when it emerged
};

struct Behaviour;
/// The watermelon's steps.
Behaviour watermelonBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
