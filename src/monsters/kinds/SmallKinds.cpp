#include "monsters/MonsterObject.h"

// Small operations of kinds that have no other file of their own here: the garbage kind's walk restart, the box's
// reward flag and a tap handler.
namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::GarbageCountDown(const Value&) {
    NOT_BUILT();
}

void MonsterObject::ClearGarbage() {
    NOT_BUILT();
}

void MonsterObject::ClearParad() {
    NOT_BUILT();
}

void MonsterObject::Click() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
