#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::BasketBossAttackComplete() {
    NOT_BUILT();
}

void MonsterObject::BasketBossDodgeComplete() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
