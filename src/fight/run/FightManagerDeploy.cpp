#include "fight/run/FightManager.h"

namespace GameWorld::GameScripts::Manager {

void FightManager::startDeploy(int) {
    NOT_BUILT();
}

void FightManager::click(const RaycastHit&) {
    NOT_BUILT();
}

void FightManager::createDeplyMonster(int, int) {
    NOT_BUILT();
}

void FightManager::DetonateMine() {
    NOT_BUILT();
}

bool FightManager::hasMineMonster() {
    NOT_BUILT();
    return false;
}

}  // namespace GameWorld::GameScripts::Manager
