#include "fight/run/FightManager.h"

namespace GameWorld::GameScripts::Manager {

void FightManager::pause(bool) {
    NOT_BUILT();
}

void FightManager::pauseOther(bool) {
    NOT_BUILT();
}

float FightManager::Timerate() {
    NOT_BUILT();
    return 1;
}

void FightManager::UseTimePause(int) {
    NOT_BUILT();
}

void FightManager::addPauseNum() {
    NOT_BUILT();
}

void FightManager::subPauseNum() {
    NOT_BUILT();
}

void FightManager::OnApplicationPause(bool) {
    NOT_BUILT();
}

void FightManager::OnApplicationPause1(bool) {
    NOT_BUILT();
}

void FightManager::alive() {
    NOT_BUILT();
}

void FightManager::ResetGun() {
    NOT_BUILT();
}

void FightManager::asideMonster(Vec3) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
