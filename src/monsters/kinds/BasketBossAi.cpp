// The basket boss dodges three times to the side after every attack, staying within reach of its base.
#include "fight/components/AnimatorComponent.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/BasketBoss.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/KindSteps.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

// Used as the starting count; `BasketBossStartDodge` takes one off as each dodge begins.
constexpr int kDodgesInASeries = 3;
constexpr float kDodgeSpeed = 100;

}  // namespace

// Turns the end of an attack into a pause of `stay` followed by a dodge series. Attack and skill
// stay blocked through both, until the last `BasketBossDodgeComplete` gives them back.
void MonsterObject::BasketBossAttackComplete() {
    isskillcomplete(false);
    canAttack(false);
    playAnimation(S::Idle);
    startCooldown();
    if (basket().CanBasketBossDodge) {
        BasketBossCountDown({});
    } else {
        timers().add(MonsterCfg->stay, 1, {this, &MonsterObject::BasketBossCountDown}, KindSteps::fightRate());
    }
}

// Opens a series. The count is fixed, not drawn, and `BasketBossDodgeIng` is what makes the
// behaviour's move steps head for the dodge point.
void MonsterObject::RandDodgeTimes() {
    basket().CanBasketBossDodge = false;
    basket().BasketBossDodgeIng = true;
    basket().BasketBossDodgeCount = kDodgesInASeries;
    repelSpeed = kDodgeSpeed;
}

void MonsterObject::BasketBossCountDown(const Value& /*obj*/) {
    // Must come first: with a count below 1 the next call would return without a dodge.
    RandDodgeTimes();
    BasketBossStartDodge({});
}

// Picks a side and a clip at random, falls back to the other side if the first leads too far from
// home, and starts the move.
void MonsterObject::BasketBossStartDodge(const Value& /*obj*/) {
    if (basket().BasketBossDodgeCount < 1) return;
    // Counted before the clip plays, so the clip's end sees what is left: 3 becomes 2, 1, then 0,
    // and the third end closes the series.
    --basket().BasketBossDodgeCount;
    const Handle<Node> body = animatorComponent ? animatorComponent->TargetAnimatorObject() : nullptr;
    const Vec3 right = body ? body->right() : kRight;
    const Vec3 here = getCurPosition();
    const Vec3 home = baseObject ? baseObject->position() : position;
    const Vec3 a = here + MonsterCfg->dodgedis * right;
    const Vec3 b = here - MonsterCfg->dodgedis * right;
    // With `dodgedis` 2 and `dodgemaxdis` 5, a boss standing 4 from home on the line of its dodge
    // could land at 6 or at 2; the first is refused and the second taken.
    const auto allowed = [&](Vec3 point) { return distance(point, home) < MonsterCfg->dodgemaxdis; };
    const int r = rng().between(1, 4);
    // The one draw settles both choices: above 2 it jumps, and 1 or 3 tries the right first. A 3
    // is thus a jump to the right, or to the left if the right is refused.
    const bool jump = r > 2;
    const S toRight = jump ? S::Dodge_Jump_Right : S::Dodge_Right;
    const S toLeft = jump ? S::Dodge_Jump_Left : S::Dodge_Left;
    struct Choice {
        Vec3 point;
        S state;
    };
    // Point and clip travel together, so that the fallback side also plays its own clip. The right
    // clips belong to `b`, which lies against the node's right vector.
    const Choice right_{b, toRight}, left_{a, toLeft};
    const bool rightFirst = r == 1 || r == 3;
    const Choice first = rightFirst ? right_ : left_;
    const Choice second = rightFirst ? left_ : right_;
    isskillcomplete(false);
    canAttack(false);
    for (const Choice& choice : {first, second}) {
        if (!allowed(choice.point)) continue;
        basket().BasketBossMoveTarget = choice.point;
        playAnimation(choice.state, true);
        return;
    }
    // No dodge starts, so no dodge animation will end the series: end it as after the last dodge.
    basket().BasketBossDodgeCount = 0;
    // The zero count sends this past the restart, so the two methods do not call each other again.
    BasketBossDodgeComplete();
}

// Runs at the end of each dodge clip: starts the next dodge while any are left, else frees the
// boss to attack.
void MonsterObject::BasketBossDodgeComplete() {
    if (basket().BasketBossDodgeCount > 0) {
        BasketBossStartDodge({});
        return;
    }
    basket().CanBasketBossDodge = false;
    // With no series open there is nothing to give back, so the attack and skill flags keep their
    // values.
    if (!basket().BasketBossDodgeIng) return;
    canAttack(true);
    isskillcomplete(true);
    basket().BasketBossDodgeIng = false;
    playAnimation(S::Idle, true);
}

void MonsterObject::ClearBasketBoss() {
    basket().CanBasketBossDodge = false;
    basket().BasketBossDodgeIng = false;
    // Otherwise a countdown set before the removal could open a series on a monster already back
    // in its pool.
    timers().remove(this, &MonsterObject::BasketBossCountDown);
}

Behaviour basketBossBehaviour() {
    return {
        .ownMove =
            [](MonsterObject& m) {
                // Only the movement is switched on; the dodge clip is already playing, and a walk
                // clip here would replace it.
                if (m.basket().BasketBossDodgeIng) m.isMove = true;
            },
        .moveTarget = [](const MonsterObject& m) -> std::optional<Vec3> {
            if (m.basket().BasketBossDodgeIng) return m.basket().BasketBossMoveTarget;
            return std::nullopt;
        },
        .attackEnd = [](MonsterObject& m) { m.BasketBossAttackComplete(); },
        .animationEnd =
            [](MonsterObject& m, EAnimatorState state) {
                using S = EAnimatorState;
                // Its summons are its attacks.
                if (state == S::Summon || state == S::Summon2) {
                    // The blow is dealt at the end of the clip, and must precede the call below,
                    // which closes the attack and leads into the dodges.
                    m.onAttackRealStart(static_cast<int>(state), {});
                    m.BasketBossAttackComplete();
                    return true;
                }
                const bool dodge = state == S::Dodge_Left || state == S::Dodge_Right || state == S::Dodge_Jump_Left ||
                                   state == S::Dodge_Jump_Right;
                if (!dodge) return false;
                // The clip's end finishes a dodge, whether or not the target point was reached.
                m.BasketBossDodgeComplete();
                return true;
            },
        .clearAtRemoval = [](MonsterObject& m) { m.ClearBasketBoss(); },
        .turnsOnlyAtSetUp = true,
    };
}

BasketBossState& MonsterObject::basket() {
    return state<BasketBossState>();
}

const BasketBossState& MonsterObject::basket() const {
    return state<BasketBossState>();
}

}  // namespace GameWorld::GameScripts::GameObjects
