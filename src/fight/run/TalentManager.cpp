#include "fight/run/TalentManager.h"

namespace GameWorld::GameScripts::Manager {

void TalentManager::enterGame() {
    NOT_BUILT();
}

const FloatList* TalentManager::findTalentValue(int, int& level) {
    NOT_BUILT();
    level = 0;
    return nullptr;
}

void TalentManager::clear() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
