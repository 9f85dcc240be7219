#include "monsters/MonsterObject.h"

// What the special kinds do when they are hit or die. Each comes with its kind.
namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::BalluteHit(int) {
    NOT_BUILT();
}
void MonsterObject::PitayaBeatHand(int) {
    NOT_BUILT();
}
void MonsterObject::ClearnStraw() {
    NOT_BUILT();
}
void MonsterObject::ClearBalluteBoss() {
    NOT_BUILT();
}
void MonsterObject::InteraDead() {
    NOT_BUILT();
}
void MonsterObject::BreakAccumuLator() {
    NOT_BUILT();
}
void MonsterObject::ClearGrape() {
    NOT_BUILT();
}
void MonsterObject::ClearLemon() {
    NOT_BUILT();
}
void MonsterObject::ClearBasketBoss() {
    NOT_BUILT();
}

bool MonsterObject::IsWater() {
    NOT_BUILT();
    return false;
}

}  // namespace GameWorld::GameScripts::GameObjects
