#include "fight/actors/FightObject.h"

namespace GameWorld::GameScripts::GameObjects {

int FightObject::getAttValue(int) const {
    NOT_BUILT();
    return 0;
}

void FightObject::addAtt(const OrderedMap<int, int>&, float) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
