#include "monsters/MonsterObject.h"
#include "platform/core/Timers.h"

// Small operations of kinds that have no other file of their own here: the garbage kind's walk restart, the box's
// reward flag and a tap handler.
namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::GarbageCountDown(const Value&) {
    garbage.CanGarbageMove = true;
    GarbageStartMove();
}

void MonsterObject::ClearGarbage() {
    garbage.CanGarbageMove = false;
    garbage.GarbageMoveIng = false;
    timers().remove(this, &MonsterObject::GarbageCountDown);
}

void MonsterObject::ClearParad() {
    box.isPop = false;
}

void MonsterObject::Click() {
    playAnimation(EAnimatorState::Emerge);
}

}  // namespace GameWorld::GameScripts::GameObjects
