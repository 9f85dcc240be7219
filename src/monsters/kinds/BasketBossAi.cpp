#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::BasketBossAttackComplete() {
    NOT_BUILT();
}

void MonsterObject::BasketBossDodgeComplete() {
    NOT_BUILT();
}

void MonsterObject::BasketBossStartDodge(const Value& /*obj*/) {
    NOT_BUILT();
}

void MonsterObject::BasketBossCountDown(const Value& /*obj*/) {
    NOT_BUILT();
}

void MonsterObject::RandDodgeTimes() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
