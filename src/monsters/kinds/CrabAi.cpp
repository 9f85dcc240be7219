#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::CrabUpdate() {
    NOT_BUILT();
}

void MonsterObject::BikiniUpdate() {
    NOT_BUILT();
}

void MonsterObject::CarbBindToOther(MonsterObject& /*other*/, const std::string& /*poit*/, Handle<Node> /*target*/,
                                    Vec3 /*rot*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
