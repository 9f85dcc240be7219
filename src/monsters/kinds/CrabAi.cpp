#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

// ---- The crab.

void MonsterObject::CrabUpdate() {
    NOT_BUILT();
}

void MonsterObject::CarbRandPos() {
    NOT_BUILT();
}

void MonsterObject::CrabAddPursue(int /*owerid*/) {
    NOT_BUILT();
}

void MonsterObject::CarbBindToOther(MonsterObject& /*other*/, const std::string& /*poit*/, Handle<Node> /*target*/,
                                    Vec3 /*rot*/) {
    NOT_BUILT();
}

void MonsterObject::BreakCrabParent() {
    NOT_BUILT();
}

void MonsterObject::ClearCarbData() {
    NOT_BUILT();
}

// ---- The carrier.

void MonsterObject::BikiniUpdate() {
    NOT_BUILT();
}

void MonsterObject::BikiniMoveComplete() {
    NOT_BUILT();
}

void MonsterObject::BikiniTargetDead(int /*gid*/) {
    NOT_BUILT();
}

void MonsterObject::BikiniDead() {
    NOT_BUILT();
}

bool MonsterObject::CarbIsValid() const {
    NOT_BUILT();
    return false;
}

bool MonsterObject::BikiniCanPlaySkill(int /*skill*/) const {
    NOT_BUILT();
    return true;
}

}  // namespace GameWorld::GameScripts::GameObjects
