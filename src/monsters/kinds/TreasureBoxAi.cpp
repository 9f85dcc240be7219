#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::prepareLeave() {
    NOT_BUILT();
}

void MonsterObject::removeBox() {
    NOT_BUILT();
}

void MonsterObject::boxMoveComplete() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
