#include "fight/weapons/GunManager.h"

namespace GameWorld::GameScripts::Manager {

void GunManager::CallAircraft() {
    NOT_BUILT();
}

void GunManager::addBullet() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
