#pragma once

#include "Game.h"

namespace GameWorld::GameScripts::GameObjects {

/// The dragon fruit (aiType 3), which charges up while it is not hit.
struct PitayaState {
    float PitayaCurPro = 0;  ///< the charge
    bool PitayaIng = false;  ///< charging
    bool PitayMoveIng = false;
    Vec3 PitayTargetPos = kZero;
};

struct Behaviour;
/// The dragon fruit's steps.
Behaviour pitayaBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
