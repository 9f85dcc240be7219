#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::onLoadPendant(int) {
    NOT_BUILT();
}
void MonsterObject::onPendantLoaded(Handle<Node>, Value) {
    NOT_BUILT();
}
void MonsterObject::initPendant(bool) {
    NOT_BUILT();
}
void MonsterObject::pendPlayAnimation(EAnimatorState, float, bool) {
    NOT_BUILT();
}
void MonsterObject::SysnPendantAni(EAnimatorState) {
    NOT_BUILT();
}
void MonsterObject::PlayPendEffect() {
    NOT_BUILT();
}
void MonsterObject::UpdatePendantPosition() {
    NOT_BUILT();
}
void MonsterObject::PlayPendBrokenEff(Vec3) {
    NOT_BUILT();
}
void MonsterObject::showBlood(bool, bool) {
    NOT_BUILT();
}
void MonsterObject::RemovePendEffect() {
    NOT_BUILT();
}
void MonsterObject::updatePendantAnimatorSpeed(float) {
    NOT_BUILT();
}
void MonsterObject::flyPendant() {
    NOT_BUILT();
}
void MonsterObject::recoverBallute(bool, Vec3, bool) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
