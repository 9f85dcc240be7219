// The watermelon rolls at the player, hits its target, bounces back along an arc, and stops rolling when it is hurt
// enough or paralysed.
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PuppetComponent.h"
#include "frame/helpers/LayerHelper.h"
#include "meta/ChapterTaskManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/KindSteps.h"
#include "monsters/kinds/Watermelon.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

constexpr int kBounceSkill = 129;

}  // namespace

// With `fly` false the roll has arrived: it hits the target and starts the bounce. With `fly` true
// it deals no damage; it only plays the roll's end and gives the body its layer and active ragdoll
// back.
void MonsterObject::WamelonMoveComplete(bool fly) {
    const Handle<Node> body = animatorComponent ? animatorComponent->targetAnimatorTrans : nullptr;
    if (fly) {
        playAnimation(S::Elude_end);
        if (body) body->setLayer(LayerHelper::Idx_Logic);
        if (puppetComponent) puppetComponent->SetPuppetMode(RagdollMode::Active);
        return;
    }
    // A second arrival must neither hurt the target again nor start another bounce.
    if (melon().HitTagret) return;
    melon().HitTagret = true;
    melon().WamelonMoveing = false;
    if (const Ref<BaseObject> target = getAtttarget())
        target->onTakeDamage(nullptr, MonsterCfg->hitda, nullptr, nullptr);
    const Vec3 here = getCurPosition();
    position = here;
    // The arc ends m_r behind the watermelon: at z = 10, facing along +z with an m_r of 4, it
    // comes down at z = 6.
    InitParab(kBounceSkill, nullptr, here - GetForward() * MonsterCfg->m_r);
    // The base object is moved to where the monster is now, then the body's local offset is zeroed
    // so that the two coincide as the arc begins. `here` is read before either of them moves.
    if (baseObject) baseObject->setPosition(here);
    if (body) body->setLocalPosition(kZero);
    SetParabPlay();
}

void MonsterObject::WamelonBreakRoll(bool paralysis) {
    // Only a running roll can be broken. As the flag is cleared below, repeated hits break one
    // roll, and count for the task, only once.
    if (!melon().WamelonMoveing) return;
    if (animatorComponent && animatorComponent->targetAnimatorTrans) {
        animatorComponent->targetAnimatorTrans->setLayer(LayerHelper::Idx_Logic);
    }
    if (puppetComponent) puppetComponent->SetPuppetMode(RagdollMode::Active);
    melon().HitTagret = false;
    melon().WamelonMoveing = false;
    if (paralysis) {
        // Paralysis skips Elude_end, whose end step would add this rotation freeze, so it is added
        // here. The "or" keeps the freezes already set.
        if (rigidbody) rigidbody->freeze = rigidbody->freeze | Freeze::Rotation;
        canAttack(true);
        isskillcomplete(true);
    } else {
        playAnimation(S::Elude_end);
    }
    // Both ways of breaking the roll count, by damage and by paralysis.
    ChapterTaskManager::addProgress(EChapterTaskType::Break_Watermelon);
}

void MonsterObject::ClearWamelon() {
    melon().HitTagret = false;
    melon().WamelonMoveing = false;
    canAttack(true);
    isskillcomplete(true);
}

Behaviour watermelonBehaviour() {
    return {
        .emerge = [](MonsterObject& m) { m.InitWatermelon(); },
        .ownMove =
            [](MonsterObject& m) {
                // The roll moves the monster only between the end of Elude_start and the arrival
                // or a break.
                if (!m.melon().WamelonMoveing) return;
                m.playAnimation(EAnimatorState::Elude_loop);
                m.isMove = true;
            },
        // Until it has struck its target it rolls, or walks between its rolls.
        .walk =
            [](MonsterObject& m) {
                // After the strike this step steps aside, so that neither rolling nor walking
                // disturbs the bounce.
                if (m.melon().HitTagret) return false;
                if (m.melon().WamelonMoveing) {
                    // Walk is played only outside Elude_start and Elude_loop; otherwise it would
                    // cut off a roll that is just beginning.
                    m.playAnimation(EAnimatorState::Elude_loop);
                } else if (m.curState != EAnimatorState::Elude_start && m.curState != EAnimatorState::Elude_loop) {
                    m.playAnimation(EAnimatorState::Walk);
                }
                m.isMove = true;
                return true;
            },
        .moveTarget = [](const MonsterObject& m) -> std::optional<Vec3> {
            // The target is the stored point, not the player's present place, so a roll does not
            // follow a player who steps aside.
            if (m.melon().WamelonMoveing) return m.melon().WameMoveTargetPos;
            return std::nullopt;
        },
        .arrive = [](MonsterObject& m) { m.WamelonMoveComplete(false); },
        // Its elude is its roll: it rolls once the start ends, and stands upright once the roll ends.
        .animationEnd =
            [](MonsterObject& m, EAnimatorState state) {
                if (state == S::Elude_start) {
                    m.holdEludeLoop();
                    // From here on moveTarget, ownMove and walk treat the monster as rolling.
                    m.melon().WamelonMoveing = true;
                    return true;
                }
                if (state != S::Elude_end) return false;
                KindSteps::endEludeReady(m);
                if (m.rigidbody) m.rigidbody->freeze = m.rigidbody->freeze | Freeze::Rotation;
                return true;
            },
        // Worn down past its table's "hp_d", it stops rolling.
        .hit =
            [](MonsterObject& m) {
                // With an hp_d of 0.25 the limit is 0.75: of 100 hit points, 75 left keep it
                // rolling and 74 break the roll. The casts matter, as integer division would give
                // 0 for any loss. Hits between rolls change nothing, because WamelonBreakRoll
                // returns at once then.
                if (m.maxhp > 0 && static_cast<float>(m.hp()) / static_cast<float>(m.maxhp) < 1 - m.MonsterCfg->hp_d) {
                    m.WamelonBreakRoll(false);
                }
            },
        .clearAtDeath =
            [](MonsterObject& m) {
                // Death can come in the middle of a roll or a bounce, so the flags of both are
                // cleared here.
                m.melon().HitTagret = false;
                m.melon().WamelonMoveing = false;
                m.canAttack(true);
                m.isskillcomplete(true);
            },
    };
}

WatermelonState& MonsterObject::melon() {
    return state<WatermelonState>();
}

const WatermelonState& MonsterObject::melon() const {
    return state<WatermelonState>();
}

}  // namespace GameWorld::GameScripts::GameObjects
