#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::SwimmWatch(Value) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
