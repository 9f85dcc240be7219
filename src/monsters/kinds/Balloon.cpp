#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::UpdateBalluteRender() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
