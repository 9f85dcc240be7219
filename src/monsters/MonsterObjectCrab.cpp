#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::ClampEndCrabOut(bool) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
