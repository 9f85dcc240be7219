#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::UpdateSwimming() {
    NOT_BUILT();
}

void MonsterObject::SwimmWatch_End(const Value& /*obj*/) {
    NOT_BUILT();
}

int MonsterObject::GetDeepArea() {
    NOT_BUILT();
    return 0;
}

void MonsterObject::ClearSwimming() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
