#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

bool MonsterObject::CanSpring() const {
    NOT_BUILT();
    return false;
}

void MonsterObject::SpringFly(Vec3 /*dir*/, float /*force*/, int /*damage*/, int /*realdamage*/) {
    NOT_BUILT();
}

void MonsterObject::CheckSpringGround() {
    NOT_BUILT();
}

void MonsterObject::OnSpringDamage() {
    NOT_BUILT();
}

void MonsterObject::RestSpring() {
    NOT_BUILT();
}

void MonsterObject::SetSpring(const Value&) {}

}  // namespace GameWorld::GameScripts::GameObjects
