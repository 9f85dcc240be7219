#include "monsters/MonsterObject.h"
#include "platform/core/Timers.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::UpdateLemonShieldBackState(bool back) {
    canAttack(back);
    lemon.ShieldBack = back;
    isskillcomplete(back);
    if (lemon.tfLemonShield) lemon.tfLemonShield->setActive(back);
    if (lemon.tfBoneLemonSheild) lemon.tfBoneLemonSheild->setActive(back);
}

void MonsterObject::ClearLemon() {
    timers().remove(this, &MonsterObject::DelayHideSheild);
}

}  // namespace GameWorld::GameScripts::GameObjects
