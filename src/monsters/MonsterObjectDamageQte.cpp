#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::onQTESkilltStart(int) {
    NOT_BUILT();
}

void MonsterObject::onQTESkilltEnd(int) {
    NOT_BUILT();
}

void MonsterObject::setQtePartVisible(bool, bool) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
