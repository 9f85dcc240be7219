#pragma once

#include "data/config/MonsterCfg.h"
#include "fight/actors/FightObject.h"

namespace GameWorld::GameScripts::GameObjects {

/// A monster of a wave, built by `MonsterManager` from its table row and its wave entry, and pooled by id.
class MonsterObject : public FightObject {
public:
    // ---- Set-up: the data of one life, emergence, target point, pendants, elude windows, phase skills.

    /// Its kind of behaviour.
    int aiType = 0;
    /// Its row of the monster table.
    int monsterid = 0;
    const CfgByClass::MonsterCfg::C_m_cfg* MonsterCfg = nullptr;

    // ---- The AI step: per-frame update, movement, skill choice, animation ends, evasion, buff reactions.

    // ---- Damage intake, death and removal, the weak-point sequence, hit reactions.

    /// Whether chained lightning may leap to it.
    bool CanLightning() const;

    // The last hit that it took.
    Vec3 _HitPoint = kZero;
    Handle<Collider> _HitCollider;
    /// Whether that hit recorded a collider.
    bool _colider_l = false;
};

}  // namespace GameWorld::GameScripts::GameObjects
