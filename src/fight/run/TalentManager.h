#pragma once

#include "Game.h"

namespace GameWorld::GameScripts::Manager {

/// The talents picked during a fight.
class TalentManager {
public:
    /// Places the deployed objects that the resume record lists.
    static void enterGame();
};

}  // namespace GameWorld::GameScripts::Manager
