#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::initKindByType() {
    NOT_BUILT();
}
void MonsterObject::initKindByAiType() {
    NOT_BUILT();
}
void MonsterObject::emergeByAiType() {
    NOT_BUILT();
}
void MonsterObject::MonsterEat(Value) {
    NOT_BUILT();
}
void MonsterObject::InitParadrop() {
    NOT_BUILT();
}
void MonsterObject::InitBalluteRnder() {
    NOT_BUILT();
}
void MonsterObject::BalluteInit() {
    NOT_BUILT();
}
void MonsterObject::InitWatermelon() {
    NOT_BUILT();
}
void MonsterObject::InitSwimming() {
    NOT_BUILT();
}
void MonsterObject::InitIntera() {
    NOT_BUILT();
}
void MonsterObject::initBoxMonster() {
    NOT_BUILT();
}
void MonsterObject::boxRandPos(Value) {
    NOT_BUILT();
}
void MonsterObject::InitLemon() {
    NOT_BUILT();
}
void MonsterObject::OnLoadTimeLine(int) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
