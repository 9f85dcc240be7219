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

void MonsterObject::CrabFlyComplete() {
    NOT_BUILT();
}

void MonsterObject::ClearParab() {
    NOT_BUILT();
}

void MonsterObject::ClearSpawnMonster() {
    NOT_BUILT();
}

void MonsterObject::SetParent(Handle<Node> /*parent*/) {
    NOT_BUILT();
}

void MonsterObject::ResetParent() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
