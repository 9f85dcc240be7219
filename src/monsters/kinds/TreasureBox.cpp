#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::startLeave(Value) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
