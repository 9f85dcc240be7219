/*
 * Holds small services of the fight that other classes call: the current max wave, the vibration
 * setting, object gids and a lookup in the experience table. The wave is kept both here and in the
 * resume record, while the setting comes from the stored preferences.
 */
#include "fight/run/FightManager.h"

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "meta/DataManager.h"
#include "platform/core/Preferences.h"

namespace GameWorld::GameScripts::Manager {

// Change the wave through here, so that the resume record follows when there is one.
void FightManager::setCurMaxWave(int maxWave) {
    _CurMaxWave = maxWave;
    if (DataManager::fight) DataManager::fight->CurMaxWave = maxWave;
}

bool FightManager::isShock() {
    // On until a value other than 1 is stored.
    return preferences().getInt("fight_shock", 1) == 1;
}

void FightManager::click(const RaycastHit&) {
    NOT_BUILT();
}

int FightManager::GetGid() {
    // Wraps before the next increment could overflow: after 2147483646 come 0, 1 and 2. Gids may
    // therefore repeat after a wrap.
    if (++GID == std::numeric_limits<int>::max()) GID = 0;
    return GID;
}

bool FightManager::EnterChapter(int, int, int) {
    NOT_BUILT();
    return false;
}

const FloatRows* FightManager::CurRefGroup() {
    NOT_BUILT();
    return nullptr;
}

void FightManager::pause(bool) {
    NOT_BUILT();
}

float FightManager::Timerate() {
    NOT_BUILT();
    return 1;
}

void FightManager::InitFightMap() {
    NOT_BUILT();
}

void FightManager::LoadingComplete() {
    NOT_BUILT();
}

void FightManager::alive() {
    NOT_BUILT();
}

void FightManager::exit() {
    NOT_BUILT();
}

void FightManager::WaveNode(int) {
    NOT_BUILT();
}

void FightManager::changeWeaponTalent() {
    NOT_BUILT();
}

void FightManager::OnApplicationPause(bool) {
    NOT_BUILT();
}

void FightManager::OnApplicationPause1(bool) {
    NOT_BUILT();
}

int FightManager::getPlayer_exp2(int idx) {
    // An index below 1 or absent from the table gives 1.
    return idx < 1 ? 1 : GlobalConfigManager::FightCfg2()->player_exp2.valueOr(idx, 1);
}

void FightManager::enter(int, int, int) {
    NOT_BUILT();
}

void FightManager::updateEquipTalent() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
