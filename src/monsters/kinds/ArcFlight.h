#pragma once

#include <optional>

#include "Game.h"
#include "data/config/SkillCfg.h"
#include "fight/actors/LifeLink.h"
#include "fight/weapons/ParabolaPath.h"

namespace platform {
class Node;
}

namespace GameWorld::GameScripts::GameObjects {

class MonsterObject;

/// A monster thrown along an arc, and the two that a boss holds at its side mounts before it throws them.
struct ArcFlight {
    Handle<Node> leftmonster;   ///< left side mount
    Handle<Node> rightmonster;  ///< right side mount
    // The monsters held there.
    LifeLink<MonsterObject> lm;
    LifeLink<MonsterObject> rm;

    bool isParab = false;                          ///< an arc is prepared
    bool isParabRun = false;                       ///< the arc is being flown
    const SkillCfg::C_s_cfg* _skillcfg = nullptr;  ///< the skill that throws it
    std::optional<ParabolaPath> Parab;
    Handle<Node> TargetGrip;   ///< the hand that holds it before the throw
    Vec3 ParabTarget = kZero;  ///< where it lands
    Handle<Node> _parent;      ///< the shell's parent before `SetParent`
};

}  // namespace GameWorld::GameScripts::GameObjects
