#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::CheckBoomerGround() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
