#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::updateHealAura() {
    NOT_BUILT();
}

void MonsterObject::updateTrap() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
