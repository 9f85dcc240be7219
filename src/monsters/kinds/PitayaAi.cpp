#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::UpdatePitaya() {
    NOT_BUILT();
}

void MonsterObject::StartAccumukator(bool /*start*/) {
    NOT_BUILT();
}

void MonsterObject::PitayRandPos() {
    NOT_BUILT();
}

void MonsterObject::PitayMoveComplete() {
    NOT_BUILT();
}

void MonsterObject::InitPitaya() {
    NOT_BUILT();
}

void MonsterObject::ClearPitay() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
