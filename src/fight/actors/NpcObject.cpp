#include "fight/actors/NpcObject.h"

#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void NpcObject::onUpdate() {
    NOT_BUILT();
}

void NpcObject::onRemove() {
    NOT_BUILT();
}

bool NpcObject::onTakeDamage(Ref<BaseObject>, int, const Collision*, Handle<Collider>) {
    NOT_BUILT();
    return false;
}

void NpcObject::onLoadObjectPrefabed(Node&) {
    NOT_BUILT();
}

std::string NpcObject::getResLoadPath() const {
    NOT_BUILT();
    return {};
}

std::string NpcObject::getAnimatorPath(int) const {
    NOT_BUILT();
    return {};
}

void NpcObject::onInitObject() {
    NOT_BUILT();
}

bool NpcObject::playAnimation(EAnimatorState, bool, int) {
    NOT_BUILT();
    return false;
}

void NpcObject::onAnimatorEnd(EAnimatorState) {
    NOT_BUILT();
}

Ref<BaseObject> NpcObject::getAtttarget() {
    NOT_BUILT();
    return nullptr;
}

Handle<Node> NpcObject::getgetAtttargetTrans() {
    NOT_BUILT();
    return nullptr;
}

void NpcObject::setMove(const CfgList<Vec3>&, float) {
    NOT_BUILT();
}

Ref<MonsterObject> NpcObject::getMonster() const {
    NOT_BUILT();
    return nullptr;
}

void NpcObject::moveComplete() {
    NOT_BUILT();
}

void NpcObject::createWeap() {
    NOT_BUILT();
}

void NpcObject::onLoadWeapon(const Value&, const Value&) {
    NOT_BUILT();
}

void NpcObject::mountWeapon(Handle<Node>) {
    NOT_BUILT();
}

void NpcObject::parkWeapon(Handle<Node>) {
    NOT_BUILT();
}

std::string NpcObject::weaponAddress() const {
    NOT_BUILT();
    return {};
}

}  // namespace GameWorld::GameScripts::GameObjects
