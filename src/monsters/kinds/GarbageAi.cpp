// The garbage monster moves to a random point near its spawn point after every attack.
#include "monsters/MonsterObject.h"
#include "monsters/kinds/KindSteps.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::GarbageAttackComplete() {
    isskillcomplete(true);
    canAttack(true);
    playAnimation(EAnimatorState::Idle);
    startCooldown();
    if (garbage.CanGarbageMove) {
        GarbageStartMove();
    } else {
        timers().add(MonsterCfg->stay, 1, {this, &MonsterObject::GarbageCountDown}, KindSteps::fightRate());
    }
}

void MonsterObject::GarbageStartMove() {
    if (!isskillcomplete()) return;
    garbage.CanGarbageMove = false;
    garbage.GarbageMoveTarget = KindSteps::aroundSpawn(position, MonsterCfg->m_r);
    garbage.GarbageMoveIng = true;
    canAttack(false);
    isskillcomplete(false);
}

void MonsterObject::GarbageMoveComplete() {
    canAttack(true);
    isskillcomplete(true);
    garbage.GarbageMoveIng = false;
    playAnimation(EAnimatorState::Idle2);
}

}  // namespace GameWorld::GameScripts::GameObjects
