#pragma once

#include <vector>

#include "Game.h"

namespace GameWorld::GameScripts::GameObjects {

/// The sound of its rotor, looped while it flies.
inline constexpr const char* kHelicopterSound = "Helicopter_Fly5";

/// The helicopter (kind 22) that flies its points and drops boomers.
struct CopterState {
    std::vector<Vec3> DropBoomerList;  ///< the table's `dropboomer`
    std::vector<Vec3> FlyPosList;      ///< the table's `flymove`; [_, spawn point, flight points...]
    bool bDropBoomer = false;
    bool bDropBoomRand = false;
    Vec3 v3DropBoomerPos = kZero;
};

}  // namespace GameWorld::GameScripts::GameObjects
