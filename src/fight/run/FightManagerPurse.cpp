#include "data/config/GlobalConfigManager.h"
#include "fight/run/FightManager.h"

namespace GameWorld::GameScripts::Manager {

void FightManager::updateMoney(int, bool) {
    NOT_BUILT();
}

void FightManager::updateMoney2(int, bool) {
    NOT_BUILT();
}

bool FightManager::useTempItem(int, bool) {
    NOT_BUILT();
    return false;
}

void FightManager::updateEquipTalent() {
    NOT_BUILT();
}

void FightManager::changeWeaponTalent(uint8_t, uint8_t) {
    NOT_BUILT();
}

void FightManager::changeWeaponTalent() {
    NOT_BUILT();
}

void FightManager::SaveDropItem() {
    NOT_BUILT();
}

void FightManager::ReadDropItem() {
    NOT_BUILT();
}

const FightCfg::C_f_tool* FightManager::getToolConfig(int) {
    NOT_BUILT();
    return nullptr;
}

const FightCfg::C_f_talent* FightManager::getTool2Config(int) {
    NOT_BUILT();
    return nullptr;
}

int FightManager::getPlayer_expHp(int) {
    NOT_BUILT();
    return 0;
}

int FightManager::getPlayer_exp2(int idx) {
    return idx < 1 ? 1 : GlobalConfigManager::FightCfg2()->player_exp2.valueOr(idx, 1);
}

void FightManager::bankGold() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
