#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::UpdateSwimming() {
    NOT_BUILT();
}
void MonsterObject::SwimmWatch(Value) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
