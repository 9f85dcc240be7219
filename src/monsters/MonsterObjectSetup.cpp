#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

MonsterObject::MonsterObject() {}

void MonsterObject::resetLife() {
    NOT_BUILT();
}
std::string MonsterObject::getResLoadPath() const {
    NOT_BUILT();
    return {};
}
std::string MonsterObject::getAnimatorPath(int) {
    NOT_BUILT();
    return {};
}
std::string MonsterObject::getMaterialPath(const std::string&) {
    NOT_BUILT();
    return {};
}
void MonsterObject::AnimatorControllerInitComple() {
    NOT_BUILT();
}
void MonsterObject::onInitObject() {
    NOT_BUILT();
}
void MonsterObject::ondelaySetPos(Value) {
    NOT_BUILT();
}
bool MonsterObject::playAnimation(EAnimatorState state, bool reset, int lay) {
    return FightObject::playAnimation(state, reset, lay);
}
void MonsterObject::UpdateAnimatorSpeed(bool, float) {
    NOT_BUILT();
}
void MonsterObject::EmergeComple() {
    NOT_BUILT();
}
bool MonsterObject::canplayCloser() const {
    NOT_BUILT();
    return false;
}
void MonsterObject::SetCmaeraClose() {
    NOT_BUILT();
}
void MonsterObject::sendCloseNode(int) {
    NOT_BUILT();
}
void MonsterObject::WaitpComplete() {
    NOT_BUILT();
}
void MonsterObject::PlayAudio() {
    NOT_BUILT();
}
void MonsterObject::ShowHp() {
    NOT_BUILT();
}
void MonsterObject::PlayEff(int, int, Callback<EffectObject&>) {
    NOT_BUILT();
}
void MonsterObject::PlayAimEffect() {
    NOT_BUILT();
}
void MonsterObject::PlayEmergEffect() {
    NOT_BUILT();
}
void MonsterObject::setShadow(bool) {
    NOT_BUILT();
}
bool MonsterObject::isRigidity() const {
    NOT_BUILT();
    return false;
}
void MonsterObject::setDead(Ref<BaseObject>) {
    NOT_BUILT();
}
void MonsterObject::recoverMaterial() {
    NOT_BUILT();
}
bool MonsterObject::HasWater() {
    NOT_BUILT();
    return false;
}
void MonsterObject::SetColliderState(bool) {
    NOT_BUILT();
}
void MonsterObject::OnTriggeEnterAct(Collider&, bool) {
    NOT_BUILT();
}
void MonsterObject::ReadHp() {
    NOT_BUILT();
}
void MonsterObject::InitHead2() {
    NOT_BUILT();
}
void MonsterObject::InitTkData() {
    NOT_BUILT();
}
void MonsterObject::initComponents() {
    NOT_BUILT();
}
void MonsterObject::initMonster() {
    NOT_BUILT();
}
void MonsterObject::initLayer() {
    NOT_BUILT();
}
void MonsterObject::initPuppet() {
    NOT_BUILT();
}
void MonsterObject::startEntryCloseUp() {
    NOT_BUILT();
}
void MonsterObject::showSpecLater() {
    NOT_BUILT();
}
void MonsterObject::showAimEffectLater() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
