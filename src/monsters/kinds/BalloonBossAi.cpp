#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::OnRissing() {
    NOT_BUILT();
}

void MonsterObject::BalluetDropGround() {
    NOT_BUILT();
}

void MonsterObject::BlowBallute(const Value& /*obj*/) {
    NOT_BUILT();
}

void MonsterObject::BalluteMoveComplete() {
    NOT_BUILT();
}

void MonsterObject::BalluteSummonComplete() {
    NOT_BUILT();
}

void MonsterObject::BalluteStartMove() {
    NOT_BUILT();
}

void MonsterObject::BalluteCountDown(const Value& /*obj*/) {
    NOT_BUILT();
}

void MonsterObject::FlashOfWhite(const Value& /*obj*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
