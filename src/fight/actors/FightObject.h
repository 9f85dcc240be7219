#pragma once

#include "fight/actors/BaseObject.h"

namespace GameWorld::GameScripts::GameObjects {

/// An actor that fights: the player, a friend or a monster.
class FightObject : public BaseObject {
public:
    /// Where its animated model is, or else its shell.
    Vec3 getCurPosition() const;

    /// Its side; 0 is none.
    int camp = 0;
};

}  // namespace GameWorld::GameScripts::GameObjects
