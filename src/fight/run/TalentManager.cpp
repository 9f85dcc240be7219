#include "fight/run/TalentManager.h"

namespace GameWorld::GameScripts::Manager {

void TalentManager::addTalent(int, int) {
    NOT_BUILT();
}
void TalentManager::subTalent(int, int) {
    NOT_BUILT();
}
void TalentManager::changeTalentLv(int, int, int) {
    NOT_BUILT();
}
void TalentManager::reapplyStored() {
    NOT_BUILT();
}
bool TalentManager::isTalentLimit(int) {
    NOT_BUILT();
    return false;
}
const FloatList* TalentManager::findTalentValue(int, int& level) {
    NOT_BUILT();
    level = 0;
    return nullptr;
}
const FightCfg::C_f_talent* TalentManager::getTalentConfig(int) {
    NOT_BUILT();
    return nullptr;
}
int TalentManager::getTalentLv(int) {
    NOT_BUILT();
    return 0;
}
int TalentManager::addMoney(int value) {
    NOT_BUILT();
    return value;
}
int TalentManager::addAmm(int value) {
    NOT_BUILT();
    return value;
}
int TalentManager::GetLaser() {
    NOT_BUILT();
    return 0;
}
int TalentManager::GetSmall() {
    NOT_BUILT();
    return 0;
}
float TalentManager::monsterFall() {
    NOT_BUILT();
    return 0;
}
bool TalentManager::isHead() {
    NOT_BUILT();
    return false;
}
int TalentManager::onFall() {
    NOT_BUILT();
    return 0;
}
bool TalentManager::FireDouble() {
    NOT_BUILT();
    return false;
}
float TalentManager::FireEnd() {
    NOT_BUILT();
    return 0;
}
const FloatList* TalentManager::Bomb() {
    NOT_BUILT();
    return nullptr;
}
const FloatList* TalentManager::canThrough() {
    NOT_BUILT();
    return nullptr;
}
const FloatList* TalentManager::Jedi() {
    NOT_BUILT();
    return nullptr;
}
const FloatList* TalentManager::GetDropRate() {
    NOT_BUILT();
    return nullptr;
}
void TalentManager::dropItem() {
    NOT_BUILT();
}
int TalentManager::GetUpItemLv() {
    NOT_BUILT();
    return 0;
}
void TalentManager::monsterDead() {
    NOT_BUILT();
}
void TalentManager::updateHp(int, bool) {
    NOT_BUILT();
}
void TalentManager::startaLive(float) {
    NOT_BUILT();
}
void TalentManager::sceneGray(bool) {
    NOT_BUILT();
}
bool TalentManager::addExp(int) {
    NOT_BUILT();
    return false;
}
int TalentManager::maxHp() {
    NOT_BUILT();
    return 0;
}
std::optional<std::vector<int>> TalentManager::randomTalent(int, int, int) {
    NOT_BUILT();
    return std::nullopt;
}
bool TalentManager::buy(int, int) {
    NOT_BUILT();
    return false;
}
void TalentManager::SaveTalent() {
    NOT_BUILT();
}
bool TalentManager::ShowCar() {
    NOT_BUILT();
    return false;
}
void TalentManager::init() {
    NOT_BUILT();
}
void TalentManager::save() {
    NOT_BUILT();
}
void TalentManager::clear() {
    NOT_BUILT();
}
void TalentManager::enterGame() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
