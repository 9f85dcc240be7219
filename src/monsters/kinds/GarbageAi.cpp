#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::GarbageAttackComplete() {
    NOT_BUILT();
}

void MonsterObject::GarbageStartMove() {
    NOT_BUILT();
}

void MonsterObject::GarbageMoveComplete() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
