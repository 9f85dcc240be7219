#pragma once

#include "Game.h"
#include "platform/core/OrderedMap.h"

namespace GameWorld::GameScripts::Manager {

/// The objectives of one stage that some run has completed.
struct TaskSave : Shared {
    int key = 0;                  ///< stage key; not saved
    OrderedMap<int, bool> tasks;  ///< a set of objective kinds
};

}  // namespace GameWorld::GameScripts::Manager
