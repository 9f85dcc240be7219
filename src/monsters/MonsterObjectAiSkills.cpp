#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

int MonsterObject::getNextSkill() {
    NOT_BUILT();
    return 0;
}

bool MonsterObject::isAttRange(int /*id*/) {
    NOT_BUILT();
    return false;
}

void MonsterObject::SetSkillImpose(const IntList& /*simp*/) {
    NOT_BUILT();
}

void MonsterObject::castSkill() {
    NOT_BUILT();
}

void MonsterObject::onAttackRealStart(int /*state*/, const IntList& /*parm*/) {
    NOT_BUILT();
}

void MonsterObject::onAnimatorEventBack(const IntList& /*parm*/) {
    NOT_BUILT();
}

void MonsterObject::onLoopEnd(const Value& /*obj*/) {
    NOT_BUILT();
}

void MonsterObject::SetAttack(bool /*cd*/) {
    NOT_BUILT();
}

void MonsterObject::initBlowPum() {
    NOT_BUILT();
}

void MonsterObject::SpawnMonster(int /*index*/) {
    NOT_BUILT();
}

bool MonsterObject::BikiniSkill() {
    NOT_BUILT();
    return false;
}

void MonsterObject::BikiniPickup() {
    NOT_BUILT();
}

void MonsterObject::BikiniAttack() {
    NOT_BUILT();
}

void MonsterObject::DropParad(const Value& /*obj*/) {
    NOT_BUILT();
}

void MonsterObject::Guide() {
    NOT_BUILT();
}

void MonsterObject::onMonsterReturn() {
    NOT_BUILT();
}

void MonsterObject::onMonsterReturnComplete() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
