#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::onAnimatorEnd(EAnimatorState /*state*/) {
    NOT_BUILT();
}

void MonsterObject::SpringAniCheck(bool /*end*/) {
    NOT_BUILT();
}

void MonsterObject::UpdateKeepDamage(const std::string& /*mp*/, int /*dama*/) {
    NOT_BUILT();
}

void MonsterObject::KeepEnd() {
    NOT_BUILT();
}

void MonsterObject::ExecuteKeep() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
