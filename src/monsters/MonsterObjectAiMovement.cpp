#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::Translate() {
    NOT_BUILT();
}

bool MonsterObject::StartPath(float /*x*/, float /*y*/, float /*z*/, float /*speed*/) {
    NOT_BUILT();
    return false;
}

void MonsterObject::translateComplete() {
    NOT_BUILT();
}

bool MonsterObject::isGround() {
    NOT_BUILT();
    return false;
}

void MonsterObject::moveComplete() {
    NOT_BUILT();
}

bool MonsterObject::CheckSkillWay() {
    NOT_BUILT();
    return false;
}

void MonsterObject::setWay(const std::vector<Vec3>& /*points*/, float /*time*/) {
    NOT_BUILT();
}

float MonsterObject::GetCurSpeed() {
    NOT_BUILT();
    return 0;
}

bool MonsterObject::canwalk() {
    NOT_BUILT();
    return false;
}

Vec3 MonsterObject::GetRota() {
    NOT_BUILT();
    return kZero;
}

void MonsterObject::rapidDead() {
    NOT_BUILT();
}

void MonsterObject::PopPanel() {
    NOT_BUILT();
}

void MonsterObject::onSearchPick() {
    NOT_BUILT();
}

void MonsterObject::onAttackStatr() {
    NOT_BUILT();
}

void MonsterObject::bindPick() {
    NOT_BUILT();
}

void MonsterObject::beginAttack() {
    NOT_BUILT();
}

void MonsterObject::CrabMoveComplete() {
    NOT_BUILT();
}

void MonsterObject::removePick() {
    NOT_BUILT();
}

void MonsterObject::onloadCages(Handle<Node> /*obj*/, const Value& /*data*/) {
    NOT_BUILT();
}

void MonsterObject::NavMeshLine::onStarted() {
    NOT_BUILT();
}

void MonsterObject::NavMeshLine::onUpdate() {
    NOT_BUILT();
}

void MonsterObject::NavMeshLine::Draw(Vec3 /*begin*/, Vec3 /*end*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
