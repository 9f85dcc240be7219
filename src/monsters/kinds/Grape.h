#pragma once

#include <vector>

#include "Game.h"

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
    int ranBufId = 0;    ///< a random buff of the aura
    Vec3 v3Eff = kZero;  ///< where the aura's effect plays
    float nSkillBuffCD = 0;
    float deltaBuff = 0;
    std::vector<Handle<MonsterObject>> listRangeBuffMo;  ///< inside the aura
};

}  // namespace GameWorld::GameScripts::GameObjects
