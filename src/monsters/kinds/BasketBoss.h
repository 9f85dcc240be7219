#pragma once

#include "Game.h"

namespace GameWorld::GameScripts::GameObjects {

/// The basket boss (aiType 26), which dodges sideways.
struct BasketBossState {
    Vec3 BasketBossMoveTarget = kZero;
    bool CanBasketBossDodge = false;
    bool BasketBossDodgeIng = false;
    int BasketBossDodgeCount = 0;  ///< dodges left
};

struct Behaviour;
/// The basket boss's steps.
Behaviour basketBossBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
