#pragma once

#include "Game.h"

namespace GameWorld::GameScripts::Manager {

/// The player record.
class PlayerData : public Shared {
public:
    /// The number of the language that the game is shown in.
    int language = 0;
};

}  // namespace GameWorld::GameScripts::Manager
