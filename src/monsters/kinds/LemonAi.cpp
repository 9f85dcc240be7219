#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::LemonAttack() {
    NOT_BUILT();
}

void MonsterObject::LemonAttackComplete() {
    NOT_BUILT();
}

void MonsterObject::DelayHideSheild(const Value& /*param*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
