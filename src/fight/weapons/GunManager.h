#pragma once

#include "Game.h"
#include "platform/core/Lasting.h"

namespace GameWorld::GameScripts::Manager {

/// Aims and fires the player's guns.
class GunManager {
public:
    static GunManager& Instance() { return lasting<GunManager>(); }

    /// The gun in hand: below 100 a body slot, otherwise an item id; -1 outside a fight.
    int CurGunIdx = -1;
    /// A tween owns the view, so aiming is frozen.
    bool waitingAngle = false;

    /// Has the monster that is marked for arrest picked up.
    void CallAircraft();
    /// Fills the magazine of the gun in hand.
    void addBullet();
};

}  // namespace GameWorld::GameScripts::Manager
