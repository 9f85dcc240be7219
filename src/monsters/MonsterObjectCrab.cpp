/*
 * Resolves the clamp hit: a non-zero chapter value wins, then the monster's row, else 0.
 */
#include "data/config/MonsterEntry.h"
#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

int MonsterObject::GetClampHit() const {
    if (chaptercfg && chaptercfg->chit != 0) return chaptercfg->chit;
    return MonsterCfg ? MonsterCfg->chit : 0;
}

}  // namespace GameWorld::GameScripts::GameObjects
