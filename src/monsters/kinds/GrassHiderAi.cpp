#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::SearchGrass() {
    NOT_BUILT();
}

void MonsterObject::InteraPlaySkillEnd(int /*skil*/) {
    NOT_BUILT();
}

void MonsterObject::InteraAttackEnd() {
    NOT_BUILT();
}

void MonsterObject::InteraJumpComplete() {
    NOT_BUILT();
}

void MonsterObject::InteraWatchEnd() {
    NOT_BUILT();
}

void MonsterObject::InteraPreWatchEnd(const Value& /*obj*/) {
    NOT_BUILT();
}

void MonsterObject::InteraJump() {
    NOT_BUILT();
}

void MonsterObject::InteraStartWatch(const Value& /*obj*/) {
    NOT_BUILT();
}

void MonsterObject::InteraGrassDead() {
    NOT_BUILT();
}

void MonsterObject::GrassPlayAni(EAnimatorState /*state*/) {
    NOT_BUILT();
}

void MonsterObject::InteraMoveComplete() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
