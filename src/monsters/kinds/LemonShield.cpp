#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::UpdateLemonShieldBackState(bool) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
