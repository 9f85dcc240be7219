#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::GrapeAttack() {
    NOT_BUILT();
}

void MonsterObject::UpdateRangeMonsterEffect() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
