// The balloon boss's cycle: rise, drift and cast from the air, fall when the balloon bursts, lie weak, get up, blow a
// new balloon and rise again. Monster 126 uses only the rise and then comes down as a plain monster.
#include "fight/components/AnimatorComponent.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "frame/helpers/LayerHelper.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Balloon.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/KindSteps.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

constexpr int kRisingOnly = 126;
// Share of the remaining way covered per second, so the rise slows down as it nears the top.
constexpr float kRiseRate = 3;
// The easing only creeps up on the top, so a distance, not equality, decides the arrival.
constexpr float kRiseArrival = 0.1f;
constexpr int kBurstEffect = 12;
constexpr float kFlashAlpha = 0.34f;
constexpr float kFlashTime = 0.1f;

using KindSteps::aroundSpawn;
using KindSteps::fightRate;

// Its entry comes in two clips, the second blowing its balloon up when it comes back from the ground; up again, it
// rises under its new balloon.
bool endBalloonBossState(MonsterObject& m, EAnimatorState state) {
    switch (state) {
        case S::Emerge: m.playAnimation(S::Emerge2); return true;
        case S::Emerge2:
            // `Emerge2` serves two occasions, and `emergeEnd` tells them apart: once the first
            // entry is over, the clip can only follow a get-up, so a new balloon is due.
            if (m.emergeEnd) {
                // The bool argument selects the blowing up; without one `BlowBallute` would play
                // the get-up clip again.
                m.BlowBallute(true);
            } else {
                m.EmergeComple();
            }
            return true;
        case S::Grass_Emerge:
        // Nothing to do here, but answering true keeps the plain handling of these clips from
        // running.
        case S::Closeup: return true;
        case S::GetUpProne:
        case S::GetUpSupine: m.playAnimation(S::Emerge2); return true;
        case S::Summon:
        case S::Summon2: m.BalluteSummonComplete(); return true;
        default: return false;
    }
}

}  // namespace

// Eases the body toward `RisingPos` and, on arrival, hands over to the drift, or to a plain
// monster's life for `kRisingOnly`.
void MonsterObject::OnRissing() {
    const Handle<Node> body = animatorComponent ? animatorComponent->targetAnimatorTrans : nullptr;
    if (!body) return;
    const Vec3 here = body->position();
    // A step of 0.02 s covers 0.06 of what is left. The clamp keeps a very long step, say 0.5 s
    // with 1.5, from overshooting the top.
    const float share = std::clamp(clocks().delta() * kRiseRate, 0.0f, 1.0f);
    body->setPosition(here + (balloon().RisingPos - here) * share);
    if (distance(body->position(), balloon().RisingPos) >= kRiseArrival) return;
    if (monsterid == kRisingOnly) {
        if (FightManager::IscloseMonster) FightManager::pause(true);
        balloon().Rising = false;
        // From here on it counts as a plain monster, so its balloon is hidden below and no drift
        // is started.
        aiType = AiType::Plain;
        canAttack(true);
        isskillcomplete(true);
        anistate = static_cast<int>(S::Walk2);
        if (pendantObject) pendantObject->setActive(true);
        if (balloon().BalluteRender) balloon().BalluteRender->node().setActive(false);
        return;
    }
    canAttack(true);
    // `BalluteStartMove` refuses while `Rising` is set or the skill is not complete, so both must
    // be settled before the call below. That call then takes the right to attack away again until
    // the drift ends.
    balloon().Rising = false;
    isskillcomplete(true);
    playAnimation(S::Idle2);
    BalluteStartMove();
}

// Starts one drift, during which it neither attacks nor casts; `BalluteMoveComplete` gives both
// back on arrival.
void MonsterObject::BalluteStartMove() {
    // When a countdown runs out in the middle of a cast, this returns with `CanBalluteMove` still
    // set, and `BalluteSummonComplete` starts the overdue drift.
    if (balloon().Rising || !isskillcomplete()) return;
    balloon().CanBalluteMove = false;
    balloon().BalluteMoveTarget = aroundSpawn(position, MonsterCfg->m_r);
    balloon().BalluteMoveIng = true;
    canAttack(false);
    isskillcomplete(false);
}

void MonsterObject::BalluteCountDown(const Value& /*obj*/) {
    balloon().CanBalluteMove = true;
    BalluteStartMove();
}

void MonsterObject::BalluteMoveComplete() {
    // Lets `BalluteSummonComplete` call this with no drift under way: the countdown already
    // running is then not joined by a second one.
    if (!balloon().BalluteMoveIng) return;
    canAttack(true);
    balloon().BalluteMoveIng = false;
    isskillcomplete(true);
    playAnimation(S::Idle2);
    // The rest between two drifts, in which it may cast from where it hangs.
    timers().add(MonsterCfg->stay, 1, {this, &MonsterObject::BalluteCountDown}, fightRate());
}

void MonsterObject::BalluteSummonComplete() {
    // Must come before `BalluteStartMove`, which does nothing while the skill is incomplete.
    isskillcomplete(true);
    canAttack(true);
    playAnimation(S::Idle2);
    startCooldown();
    if (balloon().CanBalluteMove) {
        BalluteStartMove();
    } else {
        BalluteMoveComplete();
    }
}

// Takes the damage off the balloon, bursts it at zero, and otherwise shows the loss and a short
// flash.
void MonsterObject::BalluteHit(int damage) {
    balloon().CurBalluteHp -= static_cast<float>(damage);
    if (balloon().CurBalluteHp <= 0) {
        timers().remove(this, &MonsterObject::BalluteCountDown);
        // Held at 0 so that the weight stays within 1: 40 damage on 30 left would give -10 and a
        // weight above 1.
        balloon().CurBalluteHp = 0;
        if (balloon().BalluteTrans) balloon().BalluteTrans->setLayer(LayerHelper::Idx_Logic);
        playAnimation(S::Idle2);
        EffectsManager::PlayEff(0, kBurstEffect, {}, _HitPoint);
        // Hands the body to the physics, so that it falls; `BalluetDropGround` waits for the
        // landing.
        if (rigidbody) rigidbody->setKinematic(false);
        ClearBalluteBoss();
    }
    UpdateBalluteRender();
    // A hit during a running flash does not restart it, so a quick series of hits cannot keep the
    // balloon white.
    if (timers().isPending(this, &MonsterObject::FlashOfWhite) || !balloon().BalluteRender) return;
    const Ref<Material>& material = balloon().BalluteRender->material();
    if (material && material->hasProperty("_Alpha")) material->setFloat("_Alpha", kFlashAlpha);
    timers().add(kFlashTime, 1, {this, &MonsterObject::FlashOfWhite});
}

// Runs at the end of every AI step, and acts once when a boss with a burst balloon touches the
// ground.
void MonsterObject::BalluetDropGround() {
    if (balloon().CurBalluteHp > 0 || curState == S::Weak || !isGround()) return;
    isskillcomplete(false);
    // Refilling at once makes the first test above return in later steps, so one fall costs
    // `drop_d` once. The update below brings the weight back to 0 for the next balloon.
    balloon().CurBalluteHp = MonsterCfg->b_hp;
    UpdateBalluteRender();
    playAnimation(S::Weak);
    balloon().BalluteMoveIng = false;
    onTakeDamage(nullptr, MonsterCfg->drop_d, nullptr, nullptr);
    // Keeps a single get-up pending, however the earlier one was left.
    timers().remove(this, &MonsterObject::BlowBallute);
    timers().add(MonsterCfg->weak_t, 1, {this, &MonsterObject::BlowBallute}, fightRate());
}

// Called in two roles: by the timer, with no bool, it ends the weakness with the get-up clip; with
// a bool, after `Emerge2`, it brings the balloon back and starts the next rise.
void MonsterObject::BlowBallute(const Value& obj) {
    if (!obj.is<bool>()) {
        playAnimation(S::GetUpProne);
        return;
    }
    InitBalluteRnder();
    // Undoes the hiding by `ClearBalluteBoss`, which also runs at each burst.
    if (balloon().BalluteRender) balloon().BalluteRender->node().setActive(true);
    BalluteInit();
}

// Stops all that the balloon has running; it serves the burst as well as death and removal, so it
// must not touch the hit points.
void MonsterObject::ClearBalluteBoss() {
    balloon().CanBalluteMove = false;
    balloon().BalluteMoveIng = false;
    balloon().Rising = false;
    timers().remove(this, &MonsterObject::BalluteCountDown);
    timers().remove(this, &MonsterObject::BlowBallute);
    timers().remove(this, &MonsterObject::FlashOfWhite);
    if (!balloon().BalluteRender) return;
    const Ref<Material>& material = balloon().BalluteRender->material();
    // The flash's timer was just removed, so the alpha it would have reset is reset here.
    if (material && material->hasProperty("_Alpha")) material->setFloat("_Alpha", 0);
    balloon().BalluteRender->node().setActive(false);
}

Behaviour balloonBossBehaviour() {
    return {
        .setUp = [](MonsterObject& m) { m.InitBalluteRnder(); },
        .emerge = [](MonsterObject& m) { m.BalluteInit(); },
        .update = [](MonsterObject& m) { m.BalluetDropGround(); },
        .ownMove =
            [](MonsterObject& m) {
                // With the balloon burst there is no drift, even if a move was still marked as
                // running.
                if (!m.balloon().BalluteMoveIng || m.balloon().CurBalluteHp <= 0) return;
                m.playAnimation(EAnimatorState::Walk2);
                m.isMove = true;
            },
        .moveTarget = [](const MonsterObject& m) -> std::optional<Vec3> {
            if (m.balloon().BalluteMoveIng) return m.balloon().BalluteMoveTarget;
            return std::nullopt;
        },
        .arrive = [](MonsterObject& m) { m.BalluteMoveComplete(); },
        // Without its balloon it casts nothing.
        .attackStart = [](MonsterObject& m, int, const IntList&) { return m.balloon().CurBalluteHp > 0; },
        .animationEnd = endBalloonBossState,
        .clearAtDeath = [](MonsterObject& m) { m.ClearBalluteBoss(); },
        .clearAtRemoval = [](MonsterObject& m) { m.ClearBalluteBoss(); },
        .turnsOnlyAtSetUp = true,
    };
}

BalloonState& MonsterObject::balloon() {
    return state<BalloonState>();
}

const BalloonState& MonsterObject::balloon() const {
    return state<BalloonState>();
}

}  // namespace GameWorld::GameScripts::GameObjects
