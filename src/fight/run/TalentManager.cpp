#include "fight/run/TalentManager.h"

namespace GameWorld::GameScripts::Manager {

void TalentManager::enterGame() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
