#include "fight/actors/PlayerObject.h"

namespace GameWorld::GameScripts::GameObjects {

PlayerObject::PlayerObject() {
    NOT_BUILT();
    camp = kCamp;
}

void PlayerObject::onUpdate() {
    NOT_BUILT();
}

void PlayerObject::onRemove() {
    NOT_BUILT();
}

bool PlayerObject::onTakeDamage(Ref<BaseObject>, int, const Collision*, Handle<Collider>) {
    NOT_BUILT();
    return false;
}

void PlayerObject::onLoadObjectPrefabed(Node&) {
    NOT_BUILT();
}

std::string PlayerObject::getResLoadPath() const {
    NOT_BUILT();
    return {};
}

std::string PlayerObject::getAnimatorPath(int) const {
    NOT_BUILT();
    return {};
}

void PlayerObject::AnimatorControllerInitComple() {
    NOT_BUILT();
}

void PlayerObject::ondelaySetPos() {
    NOT_BUILT();
}

bool PlayerObject::playAnimation(EAnimatorState, bool, int) {
    NOT_BUILT();
    return false;
}

void PlayerObject::onAnimatorEnd(EAnimatorState) {
    NOT_BUILT();
}

void PlayerObject::onReloadStart() {
    NOT_BUILT();
}

void PlayerObject::onAttackRealStart(int, const IntList&) {
    NOT_BUILT();
}

void PlayerObject::OnSkillParamAdd(SkillObject&) {
    NOT_BUILT();
}

void PlayerObject::updateAtt(int, int) {
    NOT_BUILT();
}

Ref<BaseObject> PlayerObject::getAtttarget() {
    NOT_BUILT();
    return nullptr;
}

Handle<Node> PlayerObject::getgetAtttargetTrans() {
    NOT_BUILT();
    return nullptr;
}

Vec3 PlayerObject::getgetAtttargetPos() {
    NOT_BUILT();
    return kZero;
}

void PlayerObject::updateHelpLine(EHelpIneState) {
    NOT_BUILT();
}

int PlayerObject::changeGun(int, bool) {
    NOT_BUILT();
    return 0;
}

void PlayerObject::updateAttSpeed(float) {
    NOT_BUILT();
}

void PlayerObject::updateReloadSpeed() {
    NOT_BUILT();
}

void PlayerObject::setMove(const std::vector<Vec3>&, float, Action, float) {
    NOT_BUILT();
}

void PlayerObject::RemoveWeapon() {
    NOT_BUILT();
}

void PlayerObject::BindWeapon() {
    NOT_BUILT();
}

void PlayerObject::RemoveWeapEffect() {
    NOT_BUILT();
}

int PlayerObject::GetTalentSkillRes() const {
    NOT_BUILT();
    return 0;
}

void PlayerObject::HelpInit(int) {
    NOT_BUILT();
}

bool PlayerObject::AngleCheck() {
    NOT_BUILT();
    return false;
}

bool PlayerObject::CanThrowAway() const {
    NOT_BUILT();
    return false;
}

void PlayerObject::CrabClamp(bool) {
    NOT_BUILT();
}

void PlayerObject::WaggleMult() {
    NOT_BUILT();
}

void PlayerObject::BulletCamera(Vec3) {
    NOT_BUILT();
}

void PlayerObject::setDisState(int) {
    NOT_BUILT();
}

const FloatList* PlayerObject::dis() const {
    NOT_BUILT();
    return nullptr;
}

void PlayerObject::onLoadWeapon(const Value&, const Value&) {
    NOT_BUILT();
}

void PlayerObject::onLoadBullet(const Value&, const Value&) {
    NOT_BUILT();
}

void PlayerObject::onLoadLineMaterial(const Value&, const Value&) {
    NOT_BUILT();
}

void PlayerObject::mountWeaponEffect() {
    NOT_BUILT();
}

void PlayerObject::stepWalk() {
    NOT_BUILT();
}

void PlayerObject::moveComplete() {
    NOT_BUILT();
}

void PlayerObject::finishWalk() {
    NOT_BUILT();
}

void PlayerObject::stepThrowGuide() {
    NOT_BUILT();
}

void PlayerObject::stepClamp() {
    NOT_BUILT();
}

void PlayerObject::RecoverMult() {
    NOT_BUILT();
}

void PlayerObject::playRings() {
    NOT_BUILT();
}

void PlayerObject::refreshRings() {
    NOT_BUILT();
}

void PlayerObject::updateTarget() {
    NOT_BUILT();
}

void PlayerObject::updateParabola() {
    NOT_BUILT();
}

void PlayerObject::updateLine() {
    NOT_BUILT();
}

void PlayerObject::bulletArrived() {
    NOT_BUILT();
}

void PlayerObject::bulletTimeOver() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
