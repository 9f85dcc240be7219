#pragma once

#include "fight/actors/BaseObject.h"
#include "fight/actors/EAnimatorState.h"
#include "platform/core/OrderedMap.h"

namespace GameWorld::GameScripts::GameObjects {

/// An actor that fights: the player, a friend or a monster.
class FightObject : public BaseObject {
public:
    /// Where its animated model is, or else its shell.
    Vec3 getCurPosition() const;

    /// The live value of an attribute id; 0 for one that it lacks.
    int getAttValue(int type) const;
    /// Adds each value of a table of attribute keys, times `rate`.
    void addAtt(const OrderedMap<int, int>& att, float rate);

    /// Its side; 0 is none.
    int camp = 0;
    bool isDead = false;
    EAnimatorState curState = EAnimatorState::Null;

    int hp() const { return _hp; }
    int _hp = 0;
    /// Its hit points when it spawned.
    int maxhp = 0;
};

}  // namespace GameWorld::GameScripts::GameObjects
