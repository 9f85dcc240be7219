#pragma once

namespace GameWorld::GameScripts::GameObjects {

/// The boomer (aiType 21) that a helicopter drops on the cars.
struct BoomerState {
    bool bTrigBoomer = false;   ///< it was set off
    bool bCheckGround = false;  ///< it has landed
    float fScale = 0.2f;        ///< length of the ray of its ground test
};

}  // namespace GameWorld::GameScripts::GameObjects
