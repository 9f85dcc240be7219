#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::DeadHandle(const Collision*, Ref<BaseObject>) {
    NOT_BUILT();
}

void MonsterObject::dropGold(const IntList&, bool) {
    NOT_BUILT();
}

void MonsterObject::dropGoldLater() {
    NOT_BUILT();
}

void MonsterObject::ResetSummon() {
    NOT_BUILT();
}

bool MonsterObject::isPumpkin() const {
    NOT_BUILT();
    return false;
}

void MonsterObject::OnDeadClose() {
    NOT_BUILT();
}

void MonsterObject::onRemove() {
    NOT_BUILT();
    FightObject::onRemove();
}

}  // namespace GameWorld::GameScripts::GameObjects
