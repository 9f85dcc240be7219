#include "fight/run/FightManager.h"

namespace GameWorld::GameScripts::Manager {

void FightManager::reach() {
    NOT_BUILT();
}

void FightManager::result() {
    NOT_BUILT();
}

void FightManager::delayresult(const Value&) {
    NOT_BUILT();
}

void FightManager::updateChapter() {
    NOT_BUILT();
}

bool FightManager::SpecialLevel() {
    NOT_BUILT();
    return false;
}

void FightManager::resultStep() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
