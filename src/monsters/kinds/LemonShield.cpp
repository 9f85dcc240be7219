/*
 * Keeps the lemon's attack and skill flags in step with whether its shield is back and visible,
 * and cancels the pending hide timer at clean-up.
 */
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Lemon.h"
#include "platform/core/Timers.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::UpdateLemonShieldBackState(bool bBack) {
    canAttack(bBack);
    lemon().ShieldBack = bBack;
    isskillcomplete(bBack);
    if (lemon().tfLemonShield) lemon().tfLemonShield->setActive(bBack);
    if (lemon().tfBoneLemonSheild) lemon().tfBoneLemonSheild->setActive(bBack);
}

void MonsterObject::ClearLemon() {
    // A timer left over would hide the shield later.
    timers().remove(this, &MonsterObject::DelayHideSheild);
}

}  // namespace GameWorld::GameScripts::GameObjects
