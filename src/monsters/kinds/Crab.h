#pragma once

#include "Game.h"
#include "fight/actors/LifeLink.h"
#include "platform/core/OrderedMap.h"

namespace platform {
class BoneJiggle;
}

namespace GameWorld::GameScripts::GameObjects {

class MonsterObject;

/// The crab that clamps the player (aiType 12) and the carrier that fetches and throws it (aiType 13).
struct CrabState {
    // The crab.
    Vec3 CarbTargetPos = kZero;              ///< where it walks
    bool CarbCanMove = false;                ///< it walks to `CarbTargetPos`
    bool clamDeaded = false;                 ///< it was flung off the player
    bool IsLock = false;                     ///< it is held: clamping or carried
    int ownerGid = 0;                        ///< the carrier that holds it
    OrderedMap<int, bool> Pursue;            ///< gids of the carriers that chase it
    bool throw_outed = false;                ///< it was thrown
    Handle<BoneJiggle> physicalBoneManager;  ///< its claws; off until it clamps

    // The carrier.
    LifeLink<MonsterObject> CarbMonster;  ///< its crab
    bool IsPickup = false;                ///< it holds its crab
    bool IsPickIng = false;               ///< it is picking it up
    bool BikiniMoveIng = false;           ///< it walks to its crab
};

struct Behaviour;
/// The crab's and its carrier's steps.
Behaviour crabBehaviour();
Behaviour bikiniBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
