#pragma once

#include "fight/actors/FightObject.h"

namespace GameWorld::GameScripts::GameObjects {

/// The player's avatar in a fight.
class PlayerObject : public FightObject {
public:
    /// Uses of the near weapon so far.
    int masterNum = 0;
    /// Walking between max waves.
    bool ismoveing = false;
    /// Of the gun in hand.
    int gun_type = 0;
    /// The weapon whose animation set is in use.
    int weapon_load = 0;
};

}  // namespace GameWorld::GameScripts::GameObjects
