/*
 * Only registers the component, which holds two ids and no behaviour.
 */
#include "fight/components/ObjectByGidComponent.h"

namespace GameWorld::GameScripts::GameObjects {

REGISTER_COMPONENT(ObjectByGidComponent);

}  // namespace GameWorld::GameScripts::GameObjects
