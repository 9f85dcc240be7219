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

void MonsterObject::leaveTime(const Value& /*obj*/) {
    NOT_BUILT();
}

void MonsterObject::leaveEnd() {
    NOT_BUILT();
}

void MonsterObject::openBoxAward() {
    NOT_BUILT();
}

void MonsterObject::boxUpdate() {
    NOT_BUILT();
}

void MonsterObject::clearBoxData() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
