#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::StartSummonMonster(Value) {
    NOT_BUILT();
}

void MonsterObject::checkMOnsterZero(const Value& /*obj*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
