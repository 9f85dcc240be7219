#include "fight/actors/FightObject.h"

namespace GameWorld::GameScripts::GameObjects {

void FightObject::setHp(int) {
    NOT_BUILT();
}

int FightObject::getAttValue(int) const {
    NOT_BUILT();
    return 0;
}

int FightObject::getBaseAttValue(int) const {
    NOT_BUILT();
    return 0;
}

int FightObject::getRateAttValue(int) const {
    NOT_BUILT();
    return 0;
}

void FightObject::addAtt(const OrderedMap<int, int>&, float) {
    NOT_BUILT();
}

void FightObject::subAtt(const OrderedMap<int, int>&, float) {
    NOT_BUILT();
}

void FightObject::initBaseAtt(const OrderedMap<int, int>&) {
    NOT_BUILT();
}

void FightObject::initBaseAtt(const OrderedMap<int16_t, int>&) {
    NOT_BUILT();
}

void FightObject::initBaseAtt(const OrderedMap<std::string, Value>&) {
    NOT_BUILT();
}

void FightObject::updateAtt(int, int) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
