#pragma once

#include "Game.h"
#include "data/player/PlayerData.h"

namespace GameWorld::GameScripts::Manager {

/// Holds the player record.
class DataManager {
public:
    /// Empty until the record has been read.
    static inline Ref<PlayerData> player;
};

}  // namespace GameWorld::GameScripts::Manager
