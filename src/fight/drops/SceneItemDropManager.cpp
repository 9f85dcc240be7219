#include "fight/drops/SceneItemDropManager.h"

namespace GameWorld::GameScripts::Manager {

void SceneItemDropManager::clearDropEquipData(bool) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
