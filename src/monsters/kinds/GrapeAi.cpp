#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::GrapeAttack() {
    NOT_BUILT();
}

void MonsterObject::UpdateRangeMonsterEffect() {
    NOT_BUILT();
}

void MonsterObject::GrapeStartMove() {
    NOT_BUILT();
}

void MonsterObject::GrapeCountDown(const Value& /*obj*/) {
    NOT_BUILT();
}

void MonsterObject::GrapeMoveComplete() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
