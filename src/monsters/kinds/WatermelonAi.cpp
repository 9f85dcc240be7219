#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::WamelonMoveComplete(bool /*fly*/) {
    NOT_BUILT();
}

void MonsterObject::WamelonBreakRoll(bool /*paralysis*/) {
    NOT_BUILT();
}

void MonsterObject::ClearWamelon() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
