#pragma once

#include "Game.h"
#include "platform/core/Lasting.h"

namespace GameWorld::GameScripts::Manager {

/// Decides what a killed monster leaves on the ground.
class SceneItemDropManager {
public:
    static SceneItemDropManager& instance() { return lasting<SceneItemDropManager>(); }

    /// Zeroes the equipment drop counters of the stage, and without `temp` those of the day too.
    void clearDropEquipData(bool temp);
};

}  // namespace GameWorld::GameScripts::Manager
