#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::initPumpkin(bool) {
    NOT_BUILT();
}
void MonsterObject::growthRightWeap(const Value&) {
    NOT_BUILT();
}
void MonsterObject::HelmetElude(int) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
