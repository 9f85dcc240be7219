#pragma once

#include "Game.h"
#include "data/config/ChapterLibCfg.h"
#include "fight/effects/EffectObject.h"

namespace GameWorld::GameScripts::GameObjects {

class EffectObject;

/// The summoning dance of the straw bosses (aiType 13 and 16): sub-waves of a wave library, one after another.
struct StrawDance {
    bool DanceIng = false;
    const ChapterLibCfg::C_c_lib_cfg* CurLibCfg = nullptr;      ///< the library being summoned
    const ChapterLibCfg::C_c_lib_cfg_list* List_cfg = nullptr;  ///< its sub-wave now
    int List_CurIndex = 0;                                      ///< that sub-wave's index
    EffectLink effectDance;
};

struct Behaviour;
/// The spawner's and the dancing spawner's steps.
Behaviour spawnerBehaviour();
Behaviour dancingSpawnerBehaviour();

}  // namespace GameWorld::GameScripts::GameObjects
