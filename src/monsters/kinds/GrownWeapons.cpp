#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

// ---- Grown weapons.

void MonsterObject::initPumpkin(bool) {
    NOT_BUILT();
}

void MonsterObject::InitHelmetBoss() {
    NOT_BUILT();
}

void MonsterObject::growthRightWeap(const Value&) {
    NOT_BUILT();
}

void MonsterObject::growthLeftWeap(const Value&) {
    NOT_BUILT();
}

// ---- Breakable parts.

void MonsterObject::UpdatePumBorken(const Collision*, int) {
    NOT_BUILT();
}

void MonsterObject::RemovePumBorken() {
    NOT_BUILT();
}

void MonsterObject::AddforcePum() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
