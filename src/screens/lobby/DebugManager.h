#pragma once

#include "Game.h"

namespace GameWorld::GameScripts::Manager {

/// The developer mode.
class DebugManager {
public:
    static inline bool debug = false;
    static void debugChange(bool isOn);
};

}  // namespace GameWorld::GameScripts::Manager
