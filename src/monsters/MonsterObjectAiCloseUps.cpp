#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::onCloseUpComplete() {
    NOT_BUILT();
}

void MonsterObject::onRefreshMonster(const Value& /*data*/) {
    NOT_BUILT();
}

void MonsterObject::onRefcom() {
    NOT_BUILT();
}

void MonsterObject::SummonFlySpel(bool /*fly*/) {
    NOT_BUILT();
}

void MonsterObject::TimeLineLoaded(Handle<Timeline> /*obj*/, const Value& /*data*/) {
    NOT_BUILT();
}

void MonsterObject::PlayTimeLine(Handle<Timeline> /*asset*/) {
    NOT_BUILT();
}

void MonsterObject::PlayTimeLineded(const Value& /*data*/) {
    NOT_BUILT();
}

void MonsterObject::DanceOver() {
    NOT_BUILT();
}

void MonsterObject::DelayRemove(const Value& /*data*/) {
    NOT_BUILT();
}

void MonsterObject::Sink(const Value& /*data*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
