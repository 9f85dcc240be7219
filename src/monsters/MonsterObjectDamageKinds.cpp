#include "monsters/MonsterObject.h"

// What the special kinds do when they are hit or die. Each comes with its kind.
namespace GameWorld::GameScripts::GameObjects {

bool MonsterObject::HelmetRebound(SkillObject&) {
    NOT_BUILT();
    return false;
}
void MonsterObject::UpdatePumBorken(const Collision*, int) {
    NOT_BUILT();
}
void MonsterObject::CarbRandPos() {
    NOT_BUILT();
}
void MonsterObject::BikiniDead() {
    NOT_BUILT();
}
void MonsterObject::ClearParab() {
    NOT_BUILT();
}
void MonsterObject::ClearSpawnMonster() {
    NOT_BUILT();
}
void MonsterObject::AddforcePum() {
    NOT_BUILT();
}
void MonsterObject::ClearCarbData() {
    NOT_BUILT();
}
void MonsterObject::ClearGarbage() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
