#include "screens/lobby/DebugManager.h"

namespace GameWorld::GameScripts::Manager {

void DebugManager::debugChange(bool) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
