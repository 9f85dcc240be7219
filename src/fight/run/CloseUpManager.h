#pragma once

#include "Game.h"

namespace platform {
class VirtualCamera;
}

namespace GameWorld::GameScripts::Manager {

/// Hands the fight's view to a second camera at dramatic moments.
class CloseUpManager {
public:
    /// Finds the two cameras.
    static void init() { NOT_BUILT(); }

    /// The normal view, and the close one.
    static inline Handle<VirtualCamera> Camera1Virtual, Camera2Virtual;
};

}  // namespace GameWorld::GameScripts::Manager
