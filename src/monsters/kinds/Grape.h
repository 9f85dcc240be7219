#pragma once

#include <vector>

#include "Game.h"
#include "fight/actors/LifeLink.h"

namespace GameWorld::GameScripts::GameObjects {

class MonsterObject;

/// The grape (aiType 24), with a buff aura for the monsters around it.
struct GrapeState {
    Vec3 GrapeMoveTarget = kZero;
    bool CanGrapeMove = true;
    bool GrapeMoveIng = false;
    bool CanGrapeIdle = false;
    float buffRange = 0;  ///< of the aura
    int nBuffId = 0;
    int ranBufId = 0;    ///< the effect that shows on those inside the aura
    Vec3 v3Eff = kZero;  ///< where the aura's effect plays
    float nSkillBuffCD = 0;
    float deltaBuff = 0;
    /// Inside the aura, each in the life that came in.
    std::vector<LifeLink<MonsterObject>> listRangeBuffMo;
};

struct Behaviour;
/// The grape's steps.
Behaviour grapeBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
