#include "data/config/MonsterEntry.h"
#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::ClampEndCrabOut(bool) {
    NOT_BUILT();
}

int MonsterObject::GetClampHit() const {
    if (chaptercfg && chaptercfg->chit != 0) return chaptercfg->chit;
    return MonsterCfg ? MonsterCfg->chit : 0;
}

}  // namespace GameWorld::GameScripts::GameObjects
