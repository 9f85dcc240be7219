// The swimmer dives when it reaches deep water, surfaces once to watch the player, and gets up again on land.
#include "fight/components/PuppetComponent.h"
#include "frame/helpers/LayerHelper.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/KindSteps.h"
#include "monsters/kinds/Swimmer.h"
#include "platform/core/Timers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ragdoll.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

// The ray starts 0.3 above the monster's position and is 1 long, so it finds water from 0.3 above
// that position to 0.7 below it.
constexpr float kRayStart = 0.3f;
constexpr float kRayLength = 1;

}  // namespace

// Compares the area now with the one seen at the last update. Leaving deep water makes the monster
// get up; being in deep water without Swimming set starts a dive.
void MonsterObject::UpdateSwimming() {
    // From the moment SwimmWatch sets this flag, the look is not disturbed by a new dive.
    if (isWatch) return;
    swimmer().curarea = GetDeepArea();
    if (swimmer().curarea != swimmer().laterarea) {
        // Only a change away from deep water needs the getting up. A first change from 0 to
        // kElsewhere is merely recorded.
        if (swimmer().laterarea == SwimmerState::kDeepWater) {
            swimmer().Swimming = false;
            if (puppetComponent) puppetComponent->SetPuppetMode(RagdollMode::Active);
            if (blueberry) blueberry->setLayer(LayerHelper::Idx_Enemy);
            playAnimation(S::GetUpProne);
        }
        swimmer().laterarea = swimmer().curarea;
    }
    // Swimming keeps the dive from starting again at each update spent in the same water.
    if (swimmer().curarea != SwimmerState::kDeepWater || swimmer().Swimming) return;
    // A swimmer that leaves the water and dives again before Watch_s has run out keeps its first
    // timer instead of gaining a second.
    if (!timers().isPending(this, &MonsterObject::SwimmWatch)) {
        timers().add(MonsterCfg->Watch_s, 1, {this, &MonsterObject::SwimmWatch}, KindSteps::fightRate());
    }
    playAnimation(S::Diving_start);
    if (puppetComponent) puppetComponent->SetPuppetMode(RagdollMode::Disabled);
    if (blueberry) blueberry->setLayer(LayerHelper::Idx_Logic);
    swimmer().Swimming = true;
}

// A dead or disposed monster gets 0, which matches neither area constant, so SwimmWatch drops its
// look for it.
int MonsterObject::GetDeepArea() {
    if (isDead || isDisposed) return 0;
    return IsWater() ? SwimmerState::kDeepWater : SwimmerState::kElsewhere;
}

bool MonsterObject::IsWater() {
    return static_cast<bool>(raycast(getCurPosition() + kUp * kRayStart, -kUp, kRayLength, LayerHelper::Water));
}

Behaviour swimmerBehaviour() {
    return {
        .emerge = [](MonsterObject& m) { m.InitSwimming(); },
        .update =
            [](MonsterObject& m) {
                if (m.emergeEnd) m.UpdateSwimming();
            },
        .walkToTarget = [](MonsterObject& m) -> std::optional<bool> {
            using S = EAnimatorState;
            // While it watches it neither changes its animation nor sets isMove, so this step
            // leaves it where it is.
            if (m.isWatch) return true;
            if (m.swimmer().Swimming) {
                // The dive's start has to play out before the underwater walk may replace it; the
                // getting up on land is spared in the same way below.
                if (m.curState != S::Diving_start) {
                    m.playAnimation(S::Diving_walk);
                    m.isMove = true;
                }
            } else if (m.curState != S::GetUpProne) {
                m.playAnimation(S::Walk);
                m.isMove = true;
            }
            return true;
        },
        // It has looked out of the water and waits under it.
        .animationEnd =
            [](MonsterObject& m, EAnimatorState state) {
                // Only the end of the look is handled here; for other animations the step returns
                // false.
                if (state != EAnimatorState::Diving_watch) return false;
                // The puppet stays kinematic while it waits in Diving_idle, until SwimmWatch_End
                // disables it for the dive back.
                if (m.puppetComponent) m.puppetComponent->SetPuppetMode(RagdollMode::Kinematic);
                m.playAnimation(EAnimatorState::Diving_idle);
                // Like its watch, the dive back waits while the fight is paused.
                timers().add(m.MonsterCfg ? m.MonsterCfg->Watch_e : 0, 1, {&m, &MonsterObject::SwimmWatch_End},
                             KindSteps::fightRate());
                return true;
            },
    };
}

SwimmerState& MonsterObject::swimmer() {
    return state<SwimmerState>();
}

const SwimmerState& MonsterObject::swimmer() const {
    return state<SwimmerState>();
}

}  // namespace GameWorld::GameScripts::GameObjects
