/*
 * Chooses what a monster does once an animation state finishes. onAnimatorEnd offers the ended
 * state to the behaviour step for aiType, and unless that claims it, a switch hands it to an end
 * helper that requests the next state and restores flags such as canAttack and isskillcomplete.
 * The last functions turn damage on body parts into a defence pose, held in CurDefense. That pose
 * plays at once when no skill is open and otherwise waits for endAttack or ExecuteKeep; KeepEnd
 * begins its exit and endDefense clears it.
 */
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PendantController.h"
#include "fight/components/PuppetComponent.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillComponent.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/MonsterQteManager.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/GrassHider.h"
#include "monsters/kinds/KindSteps.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/physics/Ragdoll.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

constexpr int kLooseLeftWeapon = 3;
// These index the damage totals, so the upper and lower parts count separately.
constexpr int kUpper = 0;
constexpr int kLower = 1;

float now() {
    return clocks().time();
}

}  // namespace

// Passes on the moment the skill is ready again, not a duration: at time 10 with a cooldown of 4
// it hands over 14. A curSkill of zero or less starts nothing.
void MonsterObject::startCooldown() {
    if (curSkill > 0 && skillComponent) {
        skillComponent->setTime(curSkill, now() + skillComponent->getCurskillCD(curSkill));
    }
}

void MonsterObject::endAttackStart() {
    playAnimation(S::Attack_loop);
}

void MonsterObject::endHit() {
    // A broken weak-point window has already deleted its entry while its cast is still open, so a monster
    // without a pending loop phase would otherwise never cast again. A flinch between casts keeps its
    // cooldowns.
    if (MonsterQteManager::hasQte(objectGid) || (!isskillcomplete() && !loopani)) onMonsterReturn();
    if (monsterTYpe == MonsterKind::Cow) playAnimation(S::Idle);
}

void MonsterObject::endEludeEnd() {
    playAnimation(S::Idle);
    pendPlayAnimation(S::Idle);
    canAttack(true);
}

void MonsterObject::endUnrealStart() {
    walktime = now();
    playAnimation(S::Unreal_loop);
    UpdateUnrealEffect();
}

void MonsterObject::endDodge() {
    canAttack(true);
    eludeEnd(EEludeMode::dodge, true, false);
    playAnimation(S::Walk, true);
}

void MonsterObject::endGetUp() {
    isskillcomplete(true);
    playAnimation(S::Idle);
}

void MonsterObject::endAppear() {
    // The entry may already have been completed, and emergeEnd keeps it from being completed
    // twice.
    if (!emergeEnd) EmergeComple();
    recoverBallute(true, kZero, false);
    isWatch = false;
    canAttack(true);
    if (hp() < maxhp) showBlood(true, true);
    playAnimation(S::Idle);
}

// Entering a pose moves on to its loop and leaves CurDefense set, so the pose stays in force. The
// two exit states fall through, clear it and allow attacks again.
void MonsterObject::endDefense(EAnimatorState state) {
    if (state == S::Defense_Up || state == S::Defense_Down) {
        isskillcomplete(true);
        playAnimation(state == S::Defense_Up ? S::Defense_Up_loop : S::Defense_Down_loop);
        return;
    }
    canAttack(true);
    CurDefense = S::Null;
    isskillcomplete(true);
}

void MonsterObject::onAnimatorEnd(EAnimatorState state) {
    // A step that returns false lets the default handling below run as well; true suppresses it
    // entirely.
    if (const auto step = behaviourOf(aiType).animationEnd; step && step(*this, state)) return;
    switch (state) {
        case S::Emerge:
        case S::Grass_Emerge:
        case S::Emerge2:
        case S::Closeup: return endEntry();
        case S::Attack_start: return endAttackStart();
        case S::Hit2: return endHit();
        case S::Dead:
            if (puppetComponent) puppetComponent->SetPuppetState(RagdollState::Dead);
            return;
        case S::Attack_end:
        case S::Attack_end2: return endAttack();
        case S::Elude_start: return endEludeStart();
        case S::Elude_end: return endEludeEnd();
        case S::Attack_start2: playAnimation(S::Attack_loop2); return;
        case S::Unreal_start: return endUnrealStart();
        case S::Unreal_loopshow: playAnimation(S::Unreal_walk); return;
        case S::Dodge_Left:
        case S::Dodge_Right:
        case S::Dodge_Jump_Left:
        case S::Dodge_Jump_Right: return endDodge();
        case S::Born:
            if (!isguidezombie) return endOtherState(state);
            EmergeComple();
            FightManager::pause(true);
            playAnimation(S::Idle);
            return;
        case S::GetUpProne:
        case S::GetUpSupine: return endGetUp();
        case S::Watch: return endWatch();
        case S::Appear: return endAppear();
        case S::Defense_Up:
        case S::Defense_Down:
        case S::Defense_Up_end:
        case S::Defense_Down_end: return endDefense(state);
        case S::Throw:
            if (!emergeEnd) EmergeComple();
            isRunAway = true;
            return;
        case S::Diving_start:
            isWatch = false;
            playAnimation(S::Diving_walk);
            return;
        // Listed explicitly because the default branch would push the monster to Idle. The
        // Watch_end and Growths cases return for the same reason.
        case S::Diving_watch: return;
        case S::Jump: return endJump();
        case S::Watch_end: return;
        case S::Growths_left:
        case S::Growths_right: return;
        case S::Summon:
        case S::Summon2: return endSummon();
        default: return endOtherState(state);
    }
}

void MonsterObject::endEntry() {
    if (monsterTYpe == MonsterKind::Plane) {
        DelayRemove({});
    } else {
        EmergeComple();
    }
}

void MonsterObject::endAttack() {
    if (const auto step = behaviourOf(aiType).attackEnd) {
        step(*this);
    } else {
        playAnimation(S::Idle);
        if (isbindpick) {
            searstate = 0;
            playAnimation(S::Idle, true);
        }
        // Without a QTE the cast closes here and its cooldown starts. With one, onMonsterReturn
        // takes over instead.
        if (SkillComponent::GetSkillQte(curSkill) < 1) {
            startCooldown();
            isskillcomplete(true);
        } else {
            onMonsterReturn();
        }
        // Plays a pose earned during the cast. It has to follow the isskillcomplete(true) above,
        // which it tests, and the Idle request, which it replaces.
        if (isBoss && isskillcomplete() && CurDefense != S::Null) playAnimation(CurDefense);
        CheckHPSkill();
    }
    // Outside the branch, so it also applies after a behaviour's own attackEnd step.
    if (MonsterCfg && MonsterCfg->r == kLooseLeftWeapon && LeftWeaponRig) LeftWeaponRig->node().setActive(true);
}

void MonsterObject::endEludeStart() {
    if (isOpenElude(EEludeMode::head)) {
        holdEludeLoop();
    } else {
        FightObject::onAnimatorEnd(S::Elude_start);
        playAnimation(S::Idle);
    }
}

void MonsterObject::holdEludeLoop() {
    playAnimation(S::Elude_loop);
    pendPlayAnimation(S::Elude_loop);
    PlayPendEffect();
}

void MonsterObject::endWatch() {
    playAnimation(S::Null);
    isWatch = false;
    showBlood(false, true);
    // A burned monster, or one that CanWatch refuses, gets no further WatchEvent from here.
    // Without a config the delay is 0.
    if (!isBurned && CanWatch()) {
        timers().add(MonsterCfg ? MonsterCfg->Watch_s : 0, 1, {this, &MonsterObject::WatchEvent});
    }
}

void MonsterObject::endJump() {
    playAnimation(S::Watch_loop);
    // The target may be gone or dead by the time the jump ends, so both are checked before it
    // joins the same loop.
    const Ref<MonsterObject> target = grass().target_grass.ofLife();
    if (target && !target->isDead) {
        target->playAnimation(S::Watch_loop);
    }
}

void MonsterObject::endSummon() {
    canAttack(true);
    isskillcomplete(true);
    startCooldown();
    if (grass().Predive) {
        InteraPreWatchEnd({});
    } else {
        playAnimation(S::Idle);
    }
    // CheckHPSkill is the fallback, tried when CheckSkillWay returns false.
    if (!CheckSkillWay()) CheckHPSkill();
}

void MonsterObject::endOtherState(EAnimatorState state) {
    FightObject::onAnimatorEnd(state);
    playAnimation(S::Idle);
}

// Before lastAiTriggTime a finished attack rests in Idle2; from that time on, Idle2 leads to
// Attack_start. With a value of 12, a call at 11 can enter Idle2 and one at 12 can leave it.
void MonsterObject::SpringAniCheck(bool end) {
    if (now() < lastAiTriggTime) {
        if (curState == S::Attack_end) playAnimation(S::Idle2);
        return;
    }
    if (curState == S::Idle2) {
        playAnimation(S::Attack_start);
    } else if (end && (curState == S::Attack_start || curState == S::Emerge)) {
        playAnimation(S::Idle);
    }
}

void MonsterObject::UpdateKeepDamage(const std::string& mp, int dama) {
    if (!MonsterCfg || !MonsterCfg->keep) return;
    const auto key = PendantController::GetSkeletonKeyByValue(mp);
    if (!key) return;
    const std::string part(*key);
    const auto counts = [&part](const CfgRef<MonsterCfg::C_m_cfg_keep_state>& pose) {
        return pose && pose->mp.find(part) != nullptr;
    };
    const auto& keep = *MonsterCfg->keep;
    EAnimatorState pose = S::Null;
    // A part listed under both poses counts towards the upper one, since the lower is tested
    // second.
    if (counts(keep.up)) {
        damage[kUpper] += dama;
        // With d at 100, hits of 60 and 50 give 60, then 110, and the second selects the pose.
        // Selecting one pose discards progress towards the other.
        if (damage[kUpper] >= keep.up->d) {
            pose = S::Defense_Up;
            damage[kLower] = 0;
        }
    } else if (counts(keep.down)) {
        damage[kLower] += dama;
        if (damage[kLower] >= keep.down->d) {
            pose = S::Defense_Down;
            damage[kUpper] = 0;
        }
    }
    // A pose reached during Attack_end is not stored, but its total remains, so a later hit on
    // that part can still select it.
    if (pose == S::Null || curState == S::Attack_end) return;
    CurDefense = pose;
    if (isskillcomplete()) playAnimation(pose);
}

// CurDefense stays set while the exit animation plays, and endDefense resets it when that ends.
// Both totals restart from zero here.
void MonsterObject::KeepEnd() {
    if (CurDefense == S::Null) return;
    playAnimation(CurDefense == S::Defense_Up ? S::Defense_Up_end : S::Defense_Down_end);
    damage = {};
}

void MonsterObject::ExecuteKeep() {
    if (isskillcomplete() && CurDefense != S::Null) playAnimation(CurDefense);
}

}  // namespace GameWorld::GameScripts::GameObjects
