#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::CheckBoomerGround() {
    NOT_BUILT();
}

void MonsterObject::SetPhysicsOff() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
