#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::HelmetBossSkill(int /*skill*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
