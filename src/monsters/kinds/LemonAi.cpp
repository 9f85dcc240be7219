// The lemon throws its shield and waits for it to come back before it moves on, until it is in range of a skill that
// needs no distance; then it stands and casts.
#include "fight/weapons/SkillComponent.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/KindSteps.h"
#include "monsters/kinds/Lemon.h"
#include "platform/core/Timers.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr float kShieldLeavesHand = 0.8f;

}  // namespace

void MonsterObject::LemonAttack() {
    // The skill's distance picks the branch: above zero it is a shield throw, exactly zero a cast
    // on the spot, and below zero nothing happens.
    const float minimum = SkillComponent::getAtkDis(pskid);
    if (minimum > 0) {
        // A second throw has to wait until the shield is back.
        if (!lemon().ShieldBack) return;
        lemon().LemonMoveIng = false;
        lemon().ShieldBack = false;
        canAttack(false);
        isskillcomplete(false);
        PlaySkill(pskid, true);
        // The shield stays visible for the first 0.8 of the throw and is then hidden by the timer.
        timers().add(kShieldLeavesHand, 1, {this, &MonsterObject::DelayHideSheild});
    } else if (minimum == 0) {
        canAttack(false);
        lemon().LemonMoveIng = false;
        isskillcomplete(false);
        PlaySkill(pskid, true);
    }
}

void MonsterObject::LemonAttackComplete() {
    startCooldown();
    isskillcomplete(true);
    canAttack(true);
    // Once LemonStop is set, each finished attack ends here at rest and the walk is not started
    // again.
    if (lemon().LemonStop) {
        lemon().LemonMoveIng = false;
        playAnimation(EAnimatorState::Idle);
        return;
    }
    // A skill without distance that is already in range ends the walking phase for good, as far as
    // these steps go.
    if (curSkill > 0 && SkillComponent::getAtkDis(curSkill) == 0 && isAttRange(curSkill)) {
        lemon().LemonMoveIng = false;
        lemon().LemonStop = true;
        playAnimation(EAnimatorState::Idle);
        return;
    }
    lemon().LemonMoveIng = true;
    if (lemon().ShieldBack) return;
    // With the shield still out it walks but must not attack, so the flags opened above are closed
    // again. UpdateLemonShieldBackState opens them when the shield returns.
    isskillcomplete(false);
    canAttack(false);
    pskid = 0;
}

void MonsterObject::DelayHideSheild(const Value& /*param*/) {
    if (lemon().tfLemonShield) lemon().tfLemonShield->setActive(false);
    if (lemon().tfBoneLemonSheild) lemon().tfBoneLemonSheild->setActive(false);
}

Behaviour lemonBehaviour() {
    return {
        .setUp = [](MonsterObject& m) { m.InitLemon(); },
        .ownMove = [](MonsterObject& m) { KindSteps::walkWhile(m, m.lemon().LemonMoveIng); },
        // It walks to its target only while its own walk runs.
        .walkToTarget = [](MonsterObject& m) -> std::optional<bool> {
            // False forbids the walk; the empty answer leaves the decision to the caller.
            if (!m.lemon().LemonMoveIng) return false;
            return std::nullopt;
        },
        .castInPlace = [](MonsterObject& m) { m.LemonAttack(); },
        .attackEnd = [](MonsterObject& m) { m.LemonAttackComplete(); },
        .clearAtRemoval = [](MonsterObject& m) { m.ClearLemon(); },
    };
}

LemonState& MonsterObject::lemon() {
    return state<LemonState>();
}

const LemonState& MonsterObject::lemon() const {
    return state<LemonState>();
}

}  // namespace GameWorld::GameScripts::GameObjects
