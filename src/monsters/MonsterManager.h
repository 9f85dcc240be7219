#pragma once

#include "data/config/MonsterEntry.h"
#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::Manager {

/// Makes monsters from the entries of waves.
class MonsterManager {
public:
    /// Spawns `elem` at a point of its own, or else at `pos`. `param` becomes the monster's `sumParam`.
    static Ref<MonsterObject> CreateMonsterBycfg(Ref<MonsterObject> orig, const C_c_lib_cfg_list_monsters* elem,
                                                 int monsterid, bool iscount, Vec3 pos, Value param, Handle<Node> load,
                                                 bool enrandps);
};

}  // namespace GameWorld::GameScripts::Manager
