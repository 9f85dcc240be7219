#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

bool MonsterObject::onTakeDamage(Ref<BaseObject>, int, const Collision*, Handle<Collider>) {
    NOT_BUILT();
    return false;
}

}  // namespace GameWorld::GameScripts::GameObjects
