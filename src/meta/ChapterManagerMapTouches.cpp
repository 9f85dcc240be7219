#include "meta/ChapterManager.h"

namespace GameWorld::GameScripts::Manager {

bool ChapterManager::isTouchScene() {
    NOT_BUILT();
    return false;
}

void ChapterManager::clickItem(int) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
