#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::initElude() {
    NOT_BUILT();
}
bool MonsterObject::isOpenElude(EEludeMode) {
    NOT_BUILT();
    return false;
}
bool MonsterObject::CanThrough() {
    NOT_BUILT();
    return true;
}

}  // namespace GameWorld::GameScripts::GameObjects
