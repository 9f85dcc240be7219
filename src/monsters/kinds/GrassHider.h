#pragma once

#include "Game.h"
#include "fight/actors/LifeLink.h"

namespace GameWorld::GameScripts::GameObjects {

class MonsterObject;

/// The grass-hider (aiType 19), which dives into a patch of grass and jumps out.
struct GrassHiderState {
    bool search_grass = false;             ///< it looks for a patch
    LifeLink<MonsterObject> target_grass;  ///< the patch it goes to
    bool Predive = false;
    bool Jumping = false;
    bool PreJump = false;
    Vec3 grass_pos = kZero;
};

struct Behaviour;
/// The grass-hider's steps.
Behaviour grassHiderBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
