// The garbage monster moves to a random point near its spawn point after every attack.
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Garbage.h"
#include "monsters/kinds/KindSteps.h"
#include "platform/core/Timers.h"

namespace GameWorld::GameScripts::GameObjects {

// The permission is raised before the attempt. If a skill is still running, GarbageStartMove turns
// back at its guard and the flag stays up, so the next GarbageAttackComplete starts the walk at
// once instead of waiting out another stay.
void MonsterObject::GarbageCountDown(const Value&) {
    garbage().CanGarbageMove = true;
    GarbageStartMove();
}

// Takes the pending countdown away too, as it would otherwise set the monster walking after its
// removal.
void MonsterObject::ClearGarbage() {
    garbage().CanGarbageMove = false;
    garbage().GarbageMoveIng = false;
    timers().remove(this, &MonsterObject::GarbageCountDown);
}

void MonsterObject::GarbageAttackComplete() {
    // Must come before GarbageStartMove below, which does nothing while a skill counts as
    // unfinished.
    isskillcomplete(true);
    canAttack(true);
    playAnimation(EAnimatorState::Idle);
    startCooldown();
    if (garbage().CanGarbageMove) {
        GarbageStartMove();
    } else {
        timers().add(MonsterCfg->stay, 1, {this, &MonsterObject::GarbageCountDown}, KindSteps::fightRate());
    }
}

// Holds attacks back and marks the skill unfinished for the length of the walk;
// GarbageMoveComplete undoes both. A second call during the walk stops at the guard, so the target
// stays as first drawn.
void MonsterObject::GarbageStartMove() {
    if (!isskillcomplete()) return;
    garbage().CanGarbageMove = false;
    garbage().GarbageMoveTarget = KindSteps::aroundSpawn(position, MonsterCfg->m_r);
    garbage().GarbageMoveIng = true;
    canAttack(false);
    isskillcomplete(false);
}

void MonsterObject::GarbageMoveComplete() {
    // An arrival that ends no random walk must not free the attack or change the animation.
    if (!garbage().GarbageMoveIng) return;
    canAttack(true);
    isskillcomplete(true);
    garbage().GarbageMoveIng = false;
    playAnimation(EAnimatorState::Idle2);
}

Behaviour garbageBehaviour() {
    return {
        .ownMove = [](MonsterObject& m) { KindSteps::walkWhile(m, m.garbage().GarbageMoveIng); },
        .moveTarget = [](const MonsterObject& m) -> std::optional<Vec3> {
            if (m.garbage().GarbageMoveIng) return m.garbage().GarbageMoveTarget;
            return std::nullopt;
        },
        .arrive = [](MonsterObject& m) { m.GarbageMoveComplete(); },
        .attackEnd = [](MonsterObject& m) { m.GarbageAttackComplete(); },
        // Out of its elude, unless its head elude holds it, it moves off at random.
        .animationEnd =
            [](MonsterObject& m, EAnimatorState state) {
                if (state == EAnimatorState::Elude_start) {
                    // Held by the head elude, it starts no walk here and reports the animation's
                    // end as not handled.
                    if (m.isOpenElude(MonsterObject::EEludeMode::head)) return false;
                    m.GarbageStartMove();
                    return true;
                }
                if (state != EAnimatorState::Elude_end) return false;
                KindSteps::endEludeReady(m);
                return true;
            },
        .clearAtRemoval = [](MonsterObject& m) { m.ClearGarbage(); },
    };
}

GarbageState& MonsterObject::garbage() {
    return state<GarbageState>();
}

const GarbageState& MonsterObject::garbage() const {
    return state<GarbageState>();
}

}  // namespace GameWorld::GameScripts::GameObjects
