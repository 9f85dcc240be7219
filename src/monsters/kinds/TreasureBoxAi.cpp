// The treasure box wanders between the spawn points of its wave entry and leaves after a while; shot down before it
// leaves, it opens the roulette.
#include "fight/components/PuppetComponent.h"
#include "frame/helpers/LayerHelper.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/KindSteps.h"
#include "monsters/kinds/TreasureBox.h"
#include "platform/core/Clocks.h"
#include "platform/physics/Ragdoll.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

constexpr int kLeaveEffect = 87;
constexpr const char* kRoulette = "DFightBoxPanel";

}  // namespace

// Reached on arrival at the target point. The box idles for a random time drawn from the table's
// "move" values before the next boxRandPos.
void MonsterObject::boxMoveComplete() {
    box().boxCanMove = false;
    playAnimation(S::Idle);
    const FloatList& wait = MonsterCfg->move;
    const float seconds = rng().real(wait.valueOr(1), wait.valueOr(2));
    timers().add(seconds, 1, {this, &MonsterObject::boxRandPos}, KindSteps::fightRate());
}

// Follows the end of Attack_start. leaveState must be set before this, since it picks the length
// of the wait in Attack_loop.
void MonsterObject::prepareLeave() {
    PlayEff(kLeaveEffect, objectGid);
    playAnimation(S::Attack_loop);
    const float seconds = box().leaveState == ELeaveState::Normal ? box().normalLeaveTime : box().killLeaveTime;
    timers().add(seconds, 1, {this, &MonsterObject::leaveTime}, KindSteps::fightRate());
}

void MonsterObject::leaveTime(const Value& /*obj*/) {
    leaveEnd();
}

// Runs when the wait is over, or straight from startLeave when the box is killed during that wait.
// The state chosen there decides the closing animation: Attack_end for a normal leave, Attack_end2
// otherwise.
void MonsterObject::leaveEnd() {
    isDead = true;
    if (hasActiveRagdoll()) puppetComponent->SetPuppetMode(RagdollMode::Disabled);
    setLayer(LayerHelper::Idx_Dead);
    playAnimation(box().leaveState == ELeaveState::Normal ? S::Attack_end : S::Attack_end2);
}

// Runs as the attackEnd step. A killed box opens its award; otherwise sumParam is run if it holds
// an Action. So sumParam is either the panel's argument or a callback, depending on how the box
// leaves.
void MonsterObject::removeBox() {
    if (box().leaveState == ELeaveState::Kill) {
        openBoxAward();
    } else if (const Action* action = sumParam.tryAs<Action>()) {
        (*action)();
    }
    isDead = true;
    // Removal comes last, because the award and the callback above still read this monster's
    // sumParam.
    FightManager::RemoveObject(this);
}

void MonsterObject::openBoxAward() {
    PanelMgr::ShowPanel(kRoulette, sumParam);
    DelayRemove({});
}

void MonsterObject::boxUpdate() {
    // A box that is leaving must not wander off again, and one still entering or not yet past
    // lastMoveTime waits.
    if (box().leaveState != ELeaveState::Null || !emergeEnd || clocks().time() <= lastMoveTime) return;
    boxRandPos({});
}

// Leaves isPop as it is, whereas the clearAtRemoval step below replaces the whole state.
void MonsterObject::clearBoxData() {
    box().normalLeaveTime = 0;
    box().killLeaveTime = 0;
    box().leaveState = ELeaveState::Null;
    box().boxCanMove = false;
    box().targetBoxPos = kZero;
    box().lastRandIndex = 0;
}

// The wandering is a circle: boxRandPos after the entry, the walk while boxCanMove is set,
// boxMoveComplete on arrival, and boxRandPos again by timer. The leave breaks out of it:
// Attack_start ends in prepareLeave, and the attack's end in removeBox.
Behaviour treasureBoxBehaviour() {
    return {
        .setUp = [](MonsterObject& m) { m.initBoxMonster(); },
        .emerge = [](MonsterObject& m) { m.boxRandPos({}); },
        .ownMove = [](MonsterObject& m) { KindSteps::walkWhile(m, m.box().boxCanMove); },
        .moveTarget = [](const MonsterObject& m) -> std::optional<Vec3> {
            // Without boxCanMove, targetBoxPos may be an old point, so no target is given.
            if (m.box().boxCanMove) return m.box().targetBoxPos;
            return std::nullopt;
        },
        .arrive = [](MonsterObject& m) { m.boxMoveComplete(); },
        .attackEnd = [](MonsterObject& m) { m.removeBox(); },
        .animationEnd =
            [](MonsterObject& m, EAnimatorState state) {
                if (state != EAnimatorState::Attack_start) return false;
                m.prepareLeave();
                return true;
            },
        // A hit ends its entry at once.
        .hit =
            [](MonsterObject& m) {
                if (!m.emergeEnd) m.EmergeComple();
            },
        .clearAtRemoval = [](MonsterObject& m) { m.box() = {}; },
    };
}

TreasureBoxState& MonsterObject::box() {
    return state<TreasureBoxState>();
}

const TreasureBoxState& MonsterObject::box() const {
    return state<TreasureBoxState>();
}

}  // namespace GameWorld::GameScripts::GameObjects
