#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::UpdatePitaya() {
    NOT_BUILT();
}

void MonsterObject::StartAccumukator(bool /*start*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
