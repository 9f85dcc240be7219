#include "fight/run/FightManager.h"

namespace GameWorld::GameScripts::Manager {

int FightManager::DamageCalculate(Ref<BaseObject>, Ref<BaseObject>, const Collision*, int, int) {
    NOT_BUILT();
    return 0;
}

}  // namespace GameWorld::GameScripts::Manager
