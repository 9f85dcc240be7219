#include "fight/weapons/GunManager.h"

#include "fight/actors/PlayerObject.h"

namespace GameWorld::GameScripts::Manager {

void GunManager::init(PlayerObject&) {
    NOT_BUILT();
}

void GunManager::OnRemove() {
    NOT_BUILT();
}

void GunManager::RecoverView(Action, float, bool, float, float) {
    NOT_BUILT();
}

void GunManager::resetAngle() {
    NOT_BUILT();
}

void GunManager::OnUpdate() {
    NOT_BUILT();
}

bool GunManager::AimHitPoint() {
    NOT_BUILT();
    return false;
}

void GunManager::OnMouseDown(const InputManager::Records&) {
    NOT_BUILT();
}

void GunManager::OnMouseUp(const InputManager::Records&) {
    NOT_BUILT();
}

void GunManager::OnDelayFire(const Value&) {
    NOT_BUILT();
}

void GunManager::ClearDelayFire() {
    NOT_BUILT();
}

void GunManager::OnFire() {
    NOT_BUILT();
}

void GunManager::sendFire(bool) {
    NOT_BUILT();
}

void GunManager::CallAircraft() {
    NOT_BUILT();
}

int GunManager::changeGun(int) {
    NOT_BUILT();
    return 0;
}

void GunManager::updateMaxBullet() {
    NOT_BUILT();
}

int GunManager::getBulletNum(int) {
    NOT_BUILT();
    return 0;
}

void GunManager::gun_reload() {
    NOT_BUILT();
}

void GunManager::addBullet() {
    NOT_BUILT();
}

void GunManager::playReloadSound() {
    NOT_BUILT();
}

void GunManager::CurBullet_Num(int) {
    NOT_BUILT();
}

void GunManager::CheckBulletRatio() {
    NOT_BUILT();
}

bool GunManager::CheckHitEnemy() const {
    NOT_BUILT();
    return false;
}

bool GunManager::CheckHitItem() const {
    NOT_BUILT();
    return false;
}

bool GunManager::GetAimMonster(Ref<BaseObject>&) const {
    NOT_BUILT();
    return false;
}

bool GunManager::isInDistance() {
    NOT_BUILT();
    return true;
}

float GunManager::gunDownPower() {
    NOT_BUILT();
    return 0;
}

const IntList* GunManager::gunRepel() const {
    NOT_BUILT();
    return nullptr;
}

int GunManager::gunShotNum() const {
    NOT_BUILT();
    return 0;
}

float GunManager::firstBulletValue() const {
    NOT_BUILT();
    return 0;
}

GunCfg::C_g_cfg* GunManager::GetGunCfg(int) {
    NOT_BUILT();
    return nullptr;
}

GunCfg::C_g_cfg_ui* GunManager::getModeUICfg(int) {
    NOT_BUILT();
    return nullptr;
}

int GunManager::getSkillIconByResID(int) {
    NOT_BUILT();
    return 0;
}

int GunManager::getSkillIUseNum(int) {
    NOT_BUILT();
    return 0;
}

float GunManager::getSkillRang(int) {
    NOT_BUILT();
    return 0;
}

Vec3 GunManager::getNewDir(Vec3 dir, int, Vec3) {
    NOT_BUILT();
    return dir;
}

Vec3 GunManager::GetMouseDir() {
    NOT_BUILT();
    return kZero;
}

LayerMask GunManager::Aim_Mask() const {
    NOT_BUILT();
    return 0;
}

void GunManager::ClampGun() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
