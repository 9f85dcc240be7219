#pragma once

#include "data/config/MonsterCfg.h"
#include "fight/actors/FightObject.h"

namespace GameWorld::GameScripts::GameObjects {

class MonsterObject : public FightObject {
public:
    /// Whether chained lightning may leap to it.
    bool CanLightning() const;

    /// Its kind of behaviour.
    int aiType = 0;
    /// Its row of the monster table.
    int monsterid = 0;
    const CfgByClass::MonsterCfg::C_m_cfg* MonsterCfg = nullptr;

    // The last hit that it took.
    Vec3 _HitPoint = kZero;
    Handle<Collider> _HitCollider;
    /// Whether that hit recorded a collider.
    bool _colider_l = false;
};

}  // namespace GameWorld::GameScripts::GameObjects
