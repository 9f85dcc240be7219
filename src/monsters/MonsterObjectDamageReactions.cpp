#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

bool MonsterObject::isHeadShot(const Collision*) const {
    NOT_BUILT();
    return false;
}

bool MonsterObject::isHeadShot(const std::string&) const {
    NOT_BUILT();
    return false;
}

bool MonsterObject::IsHeadShot(const Collision*) const {
    NOT_BUILT();
    return false;
}

bool MonsterObject::IsElude(const Collision*) {
    NOT_BUILT();
    return false;
}

void MonsterObject::Skeleton(Ref<BaseObject>, const Collision*, int) {
    NOT_BUILT();
}

void MonsterObject::PostureHandle() {
    NOT_BUILT();
}

void MonsterObject::aside(Vec3, float, float) {
    NOT_BUILT();
}

void MonsterObject::BlowHandle(Ref<BaseObject>) {
    NOT_BUILT();
}

void MonsterObject::addThunder(MonsterObject&, int) {
    NOT_BUILT();
}

void MonsterObject::onThunder(EffectObject&) {
    NOT_BUILT();
}

void MonsterObject::tombstone() {
    NOT_BUILT();
}

void MonsterObject::SaveHp() {
    NOT_BUILT();
}

int MonsterObject::hpRate() const {
    NOT_BUILT();
    return 0;
}

}  // namespace GameWorld::GameScripts::GameObjects
