/*
 * Supplies the body of the monster's query about chained lightning.
 */
#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

bool MonsterObject::CanLightning() const {
    NOT_BUILT();
    return true;
}

}  // namespace GameWorld::GameScripts::GameObjects
