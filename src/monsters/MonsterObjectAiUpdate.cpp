#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::onUpdate() {
    NOT_BUILT();
}

void MonsterObject::onUpdate_Profiler() {
    NOT_BUILT();
}

void MonsterObject::PauseCallBack(bool /*timepause*/, bool /*otherpause*/) {
    NOT_BUILT();
}

void MonsterObject::PauseAIPath() {
    NOT_BUILT();
}

void MonsterObject::aiUpdate() {
    NOT_BUILT();
}

void MonsterObject::updateAiType() {
    NOT_BUILT();
}

void MonsterObject::updateMasterWeight() {
    NOT_BUILT();
}

void MonsterObject::UpdateTransfromPos() {
    NOT_BUILT();
}

Ref<BaseObject> MonsterObject::getAtttarget() {
    NOT_BUILT();
    return {};
}

Handle<Node> MonsterObject::getgetAtttargetTrans() {
    NOT_BUILT();
    return {};
}

Vec3 MonsterObject::getgetAtttargetPos() {
    NOT_BUILT();
    return kZero;
}

Vec3 MonsterObject::GetAttackTargetPos() {
    NOT_BUILT();
    return kZero;
}

bool MonsterObject::CanWatch() {
    NOT_BUILT();
    return false;
}

void MonsterObject::WatchEvent() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
