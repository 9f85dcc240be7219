#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

Vec3 MonsterObject::getTargetpos() {
    NOT_BUILT();
    return kZero;
}
void MonsterObject::updateRotation(bool) {
    NOT_BUILT();
}
bool MonsterObject::CanPath() {
    NOT_BUILT();
    return false;
}
void MonsterObject::InitAIPath() {
    NOT_BUILT();
}
void MonsterObject::ClearAIPath() {
    NOT_BUILT();
}
void MonsterObject::InitTrans() {
    NOT_BUILT();
}
void MonsterObject::SetTrans(bool) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
