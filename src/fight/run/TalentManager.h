#pragma once

#include "Game.h"
#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::Manager {

/// The talents picked during a fight.
class TalentManager {
public:
    /// Places the deployed objects that the resume record lists.
    static void enterGame();
    /// The values of a held talent at its `level`; null, with a level of 0, for one that is not held.
    static const FloatList* findTalentValue(int idx, int& level);
    static void clear();
};

}  // namespace GameWorld::GameScripts::Manager
