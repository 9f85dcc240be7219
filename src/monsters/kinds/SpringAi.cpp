/*
 * Throws a monster into the air, finds out when it has come down, and deals the landing's damage
 * to it and to the monsters around it. SpringFly stores the two damages and, after a short delay,
 * arms the landing test; CheckSpringGround then waits for ground contact and hands over to
 * OnSpringDamage, which hurts, shakes the camera and clears the stored values. An unburned thicket
 * monster takes another path: its pendant object falls by a tween, and the end of that tween calls
 * OnSpringDamage. All steps share the flags and damages in the monster's SpringState.
 */
#include "data/config/MonsterEntry.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PuppetComponent.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "frame/effects/ShakeCamera.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/sound/SoundManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Spring.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ragdoll.h"
#include "platform/scene/Node.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

// A body that is only just leaving the ground may still count as touching it, so the landing test
// is armed this many seconds after the launch.
constexpr float kArmLandingTest = 0.1f;
constexpr int kLandingEffect = 77;
constexpr const char* kLandingSound = "Audio_DropDown";
/// The thicket drops back onto its monster from this high, in this long.
constexpr float kThicketDrop = 3;
constexpr float kThicketDropSeconds = 1;
constexpr int kFrozenMd = 1;
constexpr int kShownByHeadElude = 2;

}  // namespace

// Refuses a monster that is still entering, has no table entry, or has a nonzero "spring" in it.
// An active ragdoll must also have a mappingWeight of at least 1; without one that condition falls
// away.
bool MonsterObject::CanSpring() const {
    if (!emergeEnd || !MonsterCfg || MonsterCfg->spring) return false;
    const bool ragdoll = isActivePuppet && puppetComponent && puppetComponent->puppetController;
    return !ragdoll || puppetComponent->puppetController->mappingWeight >= 1;
}

// On landing, `damage` goes to the neighbours and `realdamage` to the thrown monster itself.
// Without an active puppet and its controller it returns before it stores or starts anything.
void MonsterObject::SpringFly(Vec3 dir, float force, int damage, int realdamage) {
    if (!isActivePuppet || !puppetComponent || !puppetComponent->puppetController) return;
    // The delay follows the fight's own time rate, and a monster that died meanwhile is not armed.
    timers().add(kArmLandingTest, 1,
                 {this,
                  [this] {
                      if (!isDead) spring().begCheck = true;
                  }},
                 {.scaled = true, .rate = &FightManager::Timerate});
    spring().IsSpringTrigg = true;
    spring().springDamage = damage;
    spring().springrealDamage = realdamage;
    puppetComponent->ClearForce();

    if (aiType == AiType::Thicket && !isBurned) {
        // The thicket is thrown up and falls back over the one hiding in it, which is hurt where it stands.
        const Handle<Node> body = animatorComponent ? animatorComponent->TargetAnimatorObject() : loadObject;
        if (pendantObject && body && body->childCount() > 0) {
            Node& hidden = body->child(0);
            // The hidden body stays inactive while the thicket falls and is switched on again just
            // before the damage.
            hidden.setActive(false);
            const Vec3 place = pendantObject->localPosition();
            // With a local height of 0.5 the pendant object starts at 3.5 and sinks evenly back to
            // 0.5 within one second. The callbacks hold handles and test them, because the nodes
            // may be gone before the tween ends.
            tweens()
                .value(pendantObject.get(), place + kUp * kThicketDrop, place, kThicketDropSeconds,
                       [node = pendantObject](Vec3 at) {
                           if (node) node->setLocalPosition(at);
                       })
                .ease(Ease::Linear)
                .onComplete(this, [this, shown = Handle<Node>(hidden)] {
                    if (shown) shown->setActive(true);
                    OnSpringDamage();
                });
        }
    } else {
        setShadow(false);
        puppetComponent->BlowUp(dir, force);
    }

    const bool frozen = bufferComponent && bufferComponent->hasValidByMd(kFrozenMd);
    if (isOpenElude(EEludeMode::head) && MonsterCfg && MonsterCfg->pend &&
        MonsterCfg->pend->type == kShownByHeadElude && !frozen) {
        pendPlayAnimation(S::Idle);
    }
}

void MonsterObject::CheckSpringGround() {
    // The tween ends this kind's fall, so ground contact must not end it as well.
    if (aiType == AiType::Thicket && !isBurned) return;
    // IsSpringTrigg says that a flight is on, begCheck that its first moment has passed; a landing
    // needs both.
    if (!spring().begCheck || !spring().IsSpringTrigg || !puppetComponent) return;
    if (puppetComponent->MusicIsInGround()) OnSpringDamage();
}

// Reached from the ground test or from the thicket's tween. The thrown monster is hurt first, then
// its neighbours, and the stored damages are cleared last because both steps read them.
void MonsterObject::OnSpringDamage() {
    // Each landing disarms the test, so the next launch waits its own moment before it can land.
    spring().begCheck = false;
    // The chapter's box wins when it is above zero, otherwise the monster's own counts. It is used
    // as a half extent: a box of 2 reaches 2 to each side, a cube 4 wide.
    const float half = chaptercfg && chaptercfg->box > 0 ? chaptercfg->box : (MonsterCfg ? MonsterCfg->box : 0);
    const Vec3 at = getCurPosition();
    onTakeDamage(nullptr, spring().springrealDamage, nullptr, nullptr);
    EffectsManager::PlayEff(0, kLandingEffect, {}, at);
    SoundManager::play(kLandingSound);

    std::vector<Handle<Collider>> around = overlapBox(at, Vec3(half), kNoRotation, LayerHelper::Puppet);
    // Colliders beyond the size of colliderObj are dropped, which bounds the work of one landing.
    if (around.size() > colliderObj.size()) around.resize(colliderObj.size());
    if (!around.empty()) {
        // OneMonster notes who was already hurt by this landing. A ragdoll can bring several
        // colliders into the box, and without the note it would be hurt once for each.
        OneMonster.clear();
        for (const Handle<Collider>& collider : around) {
            const Ref<MonsterObject> other = FightManager::GetObjectByCollider(collider, true).as<MonsterObject>();
            if (!other || other.get() == this || other->isDead || OneMonster.contains(other->objectGid)) continue;
            OneMonster[other->objectGid] = true;
            other->onTakeDamage(nullptr, spring().springDamage, nullptr, nullptr);
        }
    }
    ShakeCamera::SetShakeCamera();
    spring().IsSpringTrigg = false;
    spring().springDamage = 0;
    spring().springrealDamage = 0;
}

// Ends a flight without dealing its damage. With IsSpringTrigg false, CheckSpringGround does
// nothing, whatever begCheck holds.
void MonsterObject::RestSpring() {
    spring().IsSpringTrigg = false;
    spring().springDamage = 0;
    spring().springrealDamage = 0;
}

void MonsterObject::SetSpring(const Value&) {}

Behaviour thicketBehaviour() {
    return {
        .update = [](MonsterObject& m) { m.watchFromThicket(); },
        .walkToTarget = [](MonsterObject& m) -> std::optional<bool> {
            m.walkWatching();
            return true;
        },
        .walk =
            [](MonsterObject& m) {
                m.walkWatching();
                return true;
            },
    };
}

SpringState& MonsterObject::spring() {
    return state<SpringState>();
}

const SpringState& MonsterObject::spring() const {
    return state<SpringState>();
}

}  // namespace GameWorld::GameScripts::GameObjects
