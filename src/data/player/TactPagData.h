#pragma once

#include "Game.h"

namespace GameWorld::GameScripts::Manager {

/// One owned tactical package.
struct TactPagData : Shared {
    explicit TactPagData(int id, int level = 1) : level(level), id(id) {}

    /// The units held: those in the bag and those picked up in this fight.
    int num() const;

    int level;
    int id;  ///< item id
};

}  // namespace GameWorld::GameScripts::Manager
