#pragma once

#include "data/config/CfgTypes.h"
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

    /// Answers whether the state was started. With `reset` it starts over even if it is playing.
    virtual bool playAnimation(EAnimatorState state, bool reset = false, int lay = 0);
    /// `Null` for a name that is no state's.
    static EAnimatorState getAnimatorIdByName(std::string_view name);

    // Animation events (FightObjectEvents.cpp).

    /// Takes an event's data, [_, kind, arguments...], to the hook for its kind.
    void dispatchAnimatorEvent(const IntList& param);
    /// Gets the kinds that have no hook of their own.
    virtual void onAnimatorEventBack(const IntList& param);
    /// A clip that does not loop has run out.
    virtual void onAnimatorEnd(EAnimatorState /*state*/) {}
    virtual void onAttackStatr() {}
    virtual void onReloadStart() {}
    /// The frame on which the blow lands or the shot leaves.
    virtual void onAttackRealStart(int state, const IntList& parm);

    /// Which blow of the attack this is.
    int attIndex = 0;
    /// Where mount points were when an animation asked to remember them.
    OrderedMap<int, Vec3> aniPoint;
    /// The last sound that an animation played.
    int SoundId = 0;

    /// Its side; 0 is none.
    int camp = 0;
    bool isDead = false;
    EAnimatorState curState = EAnimatorState::Null;

    int hp() const { return _hp; }
    int _hp = 0;
    /// Its hit points when it spawned.
    int maxhp = 0;

private:
    /// Sets the animator's "AttSpeed" to what its weak points ask for, if they do.
    void useWeakPointAttackSpeed();
};

}  // namespace GameWorld::GameScripts::GameObjects
