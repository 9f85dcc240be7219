#include "fight/run/FightManager.h"

namespace GameWorld::GameScripts::Manager {

const FloatList* FightManager::CurMaxWaveCfg() {
    NOT_BUILT();
    return nullptr;
}

void FightManager::RefreshLevel() {
    NOT_BUILT();
}

void FightManager::RefreshMaxWave() {
    NOT_BUILT();
}

void FightManager::RefeshWave() {
    NOT_BUILT();
}

int FightManager::RefreshMonster(bool) {
    NOT_BUILT();
    return 0;
}

void FightManager::TimeRefreshMonster(const Value&) {
    NOT_BUILT();
}

int FightManager::ChapterState(bool) {
    NOT_BUILT();
    return -1;
}

void FightManager::UpdateMonsterNum(int) {
    NOT_BUILT();
}

void FightManager::RefreshSpecial() {
    NOT_BUILT();
}

void FightManager::CreateMaxWaveOtherMonster() {
    NOT_BUILT();
}

void FightManager::delay_grass(const Value&) {
    NOT_BUILT();
}

void FightManager::SetGrass(int) {
    NOT_BUILT();
}

void FightManager::delay_grass_end() {
    NOT_BUILT();
}

bool FightManager::sceneValidObjectCheck() {
    NOT_BUILT();
    return false;
}

void FightManager::addFinishAction(Action) {
    NOT_BUILT();
}

void FightManager::sceneFinish() {
    NOT_BUILT();
}

float FightManager::GetFltItemTime() {
    NOT_BUILT();
    return 1;
}

float FightManager::passPeople() {
    NOT_BUILT();
    return 0;
}

const C_c_cfg_list_parap* FightManager::CetParapCfg() {
    NOT_BUILT();
    return nullptr;
}

void FightManager::WaveNode(int) {
    NOT_BUILT();
}

void FightManager::Rmonster() {
    NOT_BUILT();
}

void FightManager::ShowLevelPro() {
    NOT_BUILT();
}

void FightManager::firstWaveOfMaxWave() {
    NOT_BUILT();
}

void FightManager::collectStep() {
    NOT_BUILT();
}

void FightManager::eventsStep() {
    NOT_BUILT();
}

void FightManager::advanceStep() {
    NOT_BUILT();
}

void FightManager::resetWaveState() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
