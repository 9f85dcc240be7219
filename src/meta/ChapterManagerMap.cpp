// The half of `ChapterManager` that drives the 3D chapter map.

#include "meta/ChapterManager.h"

namespace GameWorld::GameScripts::Manager {

bool ChapterManager::LoadScene(int /*id*/) {
    NOT_BUILT();
    return false;
}

Handle<Node> ChapterManager::GetLevelObj(int /*idx*/) {
    NOT_BUILT();
    return nullptr;
}

}  // namespace GameWorld::GameScripts::Manager
