#include "fight/actors/PickUpObject.h"

namespace GameWorld::GameScripts::GameObjects {

void PickUpObject::onLoadObjectPrefabed(Node&) {
    NOT_BUILT();
}

std::string PickUpObject::getResLoadPath() const {
    NOT_BUILT();
    return {};
}

}  // namespace GameWorld::GameScripts::GameObjects

namespace GameWorld::GameScripts::Manager {

void PickUpManager::init(const IntList&) {
    NOT_BUILT();
}

void PickUpManager::CreatePick(int) {
    NOT_BUILT();
}

Ref<PickUpObject> PickUpManager::getPick() {
    NOT_BUILT();
    return nullptr;
}

}  // namespace GameWorld::GameScripts::Manager
