#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::CheckSpringGround() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
