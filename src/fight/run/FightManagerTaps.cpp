#include "fight/run/FightManager.h"

namespace GameWorld::GameScripts::Manager {

void FightManager::startCheck() {
    NOT_BUILT();
}

void FightManager::stageClick() {
    NOT_BUILT();
}

void FightManager::endCheck(const Value&) {
    NOT_BUILT();
}

void FightManager::checkUI(const Value&) {
    NOT_BUILT();
}

void FightManager::checkSceneClick() {
    NOT_BUILT();
}

void FightManager::sceneClick() {
    NOT_BUILT();
}

void FightManager::sendClickNum() {
    NOT_BUILT();
}

void FightManager::resetClickNum() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
