#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::ParabRun() {
    NOT_BUILT();
}

void MonsterObject::SetParabPlay() {
    NOT_BUILT();
}

void MonsterObject::InitParab(int /*skill*/, Handle<Node> /*target*/, Vec3 /*targetpos*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
