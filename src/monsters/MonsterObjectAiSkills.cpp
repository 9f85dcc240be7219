/*
 * Chooses which skill a monster uses next, starts it, and answers the animation events that arrive
 * while clips play. The choice travels through pskid: getNextSkill returns an id, castSkill routes
 * it by pick-up rule, monster kind and behaviour hook, and the skill at work is read from
 * curSkill. isskillcomplete is the gate between the two: castSkill closes it, and a later step
 * such as SetAttack, endReturn or a finished throw opens it again. Throws take two steps, first
 * attaching a monster to a hand and then launching it along an arc.
 */
#include <algorithm>

#include "fight/components/AnimatorComponent.h"
#include "fight/components/PuppetComponent.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillComponent.h"
#include "meta/NewGuideManager.h"
#include "meta/TacticalPackageManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/ArcFlight.h"
#include "monsters/kinds/Balloon.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Crab.h"
#include "monsters/kinds/GrassHider.h"
#include "monsters/kinds/GrownWeapons.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"
#include "ui/NotificationIDs.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

// The one skill id for which BikiniSkill launches the carried monster; every other id passes
// straight through it.
constexpr int kBikiniThrow = 124;
constexpr int kLooseLeftWeapon = 3;
constexpr int kBurnItem = 5006;
constexpr float kViewTurnSeconds = 1.5f;
constexpr float kReturnDelay = 0.5f;
constexpr float kReturnSeconds = 1;
constexpr float kCooldownAfterReturn = 1;
/// A skill that throws what the monster has picked up.
constexpr int kPickSkill = 1;
// While searching, each castSkill call runs onSearchPick again; only the carrying state lets the
// pick-up skill itself play.
enum SearchState { kSearching = 1, kCarrying = 2 };
constexpr int kShowBars = 1;

// The animation events that monsters answer themselves.
enum MonsterEvent {
    kWaitForCloseUp = 1,
    kSelfDestroyerDeath = 6,
    kThicketShow = 34,
    kShowBalloon = 49,
    kGrassInTheAir = 57,
    kBikiniPickup = 102,
};

// The values double as indexes into MonsterCfg->spwm, so they can't be renumbered freely.
enum Hand { kLeftHand = 1, kRightHand = 2 };

// Cooldowns are stored as absolute times on this clock: now() plus the skill's cooldown length.
float now() {
    return clocks().time();
}

}  // namespace

// Returns an id to cast, 0 for nothing to do, or -1 when some skill is out of range and the
// monster should walk to its target. During a close-up or before nexttime it returns 0 without
// touching skillstate or the rotation.
int MonsterObject::getNextSkill() {
    if (CloseUpManager::isRun) return 0;
    if (skillComponent && now() < skillComponent->nexttime) return 0;
    // With no skill list the last answer stands.
    if (!skills) return skillstate;

    tempskill = 0;
    skillen = static_cast<int>(skills.size());
    if (skillen >= 2) {
        // Prepares the fallback from the first entry that settles it: a skill with a buff range
        // gives its own id, one that is out of range gives -1. Index 0 is never looked at.
        for (int i = 1; i < skillen; ++i) {
            const int id = skills[i];
            if (SkillComponent::GetSkillBuffRange(id) > 0) {
                tempskill = id;
                break;
            }
            if (!isAttRange(id)) {
                tempskill = -1;
                break;
            }
        }
    }

    skillstate = 0;
    // Starts at the rotating index, not at 1, so skills late in the list get their turn. The first
    // one that is in range, off cooldown and under its summon limit wins.
    for (int i = skillindex; i < skillen; ++i) {
        const int id = skills[i];
        if (isAttRange(id) && skillComponent && skillComponent->canPlay(id) && !skillComponent->isSumUpperLimit(id)) {
            skillstate = id;
            break;
        }
    }
    // The fallback counts only when nothing was castable. A buff skill chosen this way has not
    // passed the canPlay check.
    if (skillstate == 0 && tempskill != 0) skillstate = tempskill;

    // Moves on by one slot whichever skill was chosen, and wraps to 1. With three entries the
    // starting index runs 1, 2, 1, 2.
    ++skillindex;
    if (skillindex >= skillen) skillindex = 1;
    return skillstate;
}

// Tests a ring, not a disc: the target must be beyond getAtkDis and within attRange. With a
// distance of 5, strds of 1, a getAtkDis of 2 and a range of 6, the result is 4 and the skill
// reaches; at 2 or less it would not. An id of 0 means curSkill, and no target means false.
bool MonsterObject::isAttRange(int id) {
    if (id == 0) id = curSkill;
    Temptarget = getgetAtttargetTrans();
    if (!Temptarget) return false;
    tempCurpos = getCurPosition();
    Vec3 target = Temptarget->position();
    // Height is levelled out so that a target on a slope or in the air is measured along the
    // ground.
    target.y = tempCurpos.y;
    float dis = distance(tempCurpos, target);
    Tempobj = dynamic_cast<FightObject*>(getAtttarget().get());
    if (Tempobj && Tempobj->strds != 0) dis -= Tempobj->strds;
    const float atkdis = SkillComponent::getAtkDis(id);
    if (atkdis > 0 && dis <= atkdis) return false;
    return skillComponent && dis <= skillComponent->attRange(id);
}

// Takes the listed skills away from the monster. An empty list changes nothing.
void MonsterObject::SetSkillImpose(const IntList& simp) {
    if (!simp || simp.empty() || !skills) return;
    _simmp = simp;
    // Drops the pending choice, which may be one of the skills about to be removed.
    pskid = 0;
    // A second imposition must not save the list that the first has already cut down.
    if (_origskill.empty()) _origskill = skills;
    // Opens with a filler 0 because getNextSkill scans from index 1 and wraps its rotation there;
    // without it the first kept skill would be skipped.
    std::vector<int> kept{0};
    for (const int id : skills.rows()) {
        if (std::ranges::find(_simmp.rows(), id) == _simmp.rows().end()) kept.push_back(id);
    }
    skills = IntList(std::move(kept));
}

// Called from aiUpdate with pskid at 1 or above. The early returns below leave pskid set, so a
// later think step can try the same skill again.
void MonsterObject::castSkill() {
    if (kindRulesOf(monsterTYpe).turnsToCast && aiType != AiType::Grape) updateRotation(true);
    const Ref<MonsterObject> crabHeld = crab().CarbMonster.ofLife();
    // With nothing to throw, the path is left running so that the monster doesn't stop for the
    // attempt.
    const bool throwsNothing = aiType == AiType::Bikini && pskid == kBikiniThrow && (!crabHeld || crab().throw_outed);
    if (!throwsNothing) PauseAIPath();
    // Closed before any branch runs, since aiUpdate asks for a new skill only while this is true.
    isskillcomplete(false);

    // A monster that is ducking or unreal must leave that state first; the cast waits for a later
    // step.
    if (isOpenElude(EEludeMode::head)) return eludeEnd(EEludeMode::head, false, false);
    if (isOpenElude(EEludeMode::unreal)) return eludeEnd(EEludeMode::unreal, false, false);
    if (!canAttack()) return;

    const SkillCfg::C_s_cfg* skill = SkillComponent::getCurSkillCfg(pskid);
    if (SkillComponent::GetSkillPick(pskid) == kPickSkill) {
        if (searstate != kCarrying) {
            searstate = kSearching;
            onSearchPick();
        } else if (curState == S::Attack_end2) {
            playAnimation(S::Idle);
        } else {
            PlaySkill(pskid, true);
            pskid = 0;
        }
    } else if (monsterTYpe == MonsterKind::DirectCaster) {
        // Set before the attack starts, because this kind skips the cast animation and the
        // cooldown lines below read curSkill. pskid needs no clearing: completion lets
        // getNextSkill overwrite it.
        curSkill = pskid;
        onAttackRealStart(-1, {});
        if (skillComponent) skillComponent->setTime(curSkill, now() + skillComponent->getCurskillCD(curSkill));
        isskillcomplete(true);
    } else if (!skill || !skill->forw) {
        castPlainSkill();
    } else if (const auto step = behaviourOf(aiType).castForward) {
        step(*this);
    }
}

// The behaviour's own step comes first, and the camp decides only when there is none.
void MonsterObject::castPlainSkill() {
    if (const auto step = behaviourOf(aiType).castInPlace) {
        step(*this);
    } else if (camp == kPlayerCamp) {
        if (skillComponent) skillComponent->playSkill2(pskid);
    } else if (camp == kMonsterCamp) {
        PlaySkill(pskid, true);
        if (aiType == AiType::GrassHider) InteraPlaySkillEnd(pskid);
    }
    // Runs in addition to whichever branch was taken above.
    if (isTombstoneBoss() && skillComponent) {
        skillComponent->playSkill(pskid);
        if (const int eff = SkillComponent::getEff(pskid); eff > 0) PlayEff(eff, objectGid);
    }
    // Cleared last, since the calls above still read it.
    pskid = 0;
}

// The behaviour hook decides whether the shared attack start runs too: true continues into
// FightObject, false means the hook has dealt with it all.
void MonsterObject::onAttackRealStart(int state, const IntList& parm) {
    if (MonsterCfg && MonsterCfg->r == kLooseLeftWeapon && LeftWeaponRig) LeftWeaponRig->node().setActive(false);
    const auto step = behaviourOf(aiType).attackStart;
    if (!step || step(*this, state, parm)) FightObject::onAttackRealStart(state, parm);
}

// Hides the hand's weapon and its effect, then reports the hits left on a pumpkin. Other types,
// and a hand without an animator, give 0.
int MonsterObject::throwWeapon(bool leftHand) {
    const Handle<Animator> animator = leftHand ? weapons().l_a : weapons().r_a;
    if (!animator) return 0;
    const char* key = leftHand ? "l_w" : "r_w";
    if (const Handle<Node> effect = leftHand ? weapons().l_e : weapons().r_e) effect->setActive(false);
    if (const Handle<Node> weapon = leftHand ? weapons().l_w : weapons().r_w) weapon->setActive(false);
    if (aiType != AiType::Pumpkin) return 0;
    const auto counter = weapons().blowpum.find(key);
    // Copied out before initBlowPum, which clears the map and would leave the iterator dangling. A
    // left-hand throw refills both hands, so if the left counter stood at 1 the caller still gets
    // 1.
    const int left = counter != weapons().blowpum.end() ? counter->second : 0;
    if (leftHand) initBlowPum();
    return left;
}

void MonsterObject::onAnimatorEventBack(const IntList& parm) {
    FightObject::onAnimatorEventBack(parm);
    // The event id sits at index 1, so shorter lists carry no event for this switch.
    if (!parm || parm.size() < 2) return;
    switch (parm[1]) {
        case kThicketShow: return thicketEvent(parm.valueOr(2));
        case kWaitForCloseUp:
            // Freezes a waiting boss by stopping both animators. PauseCallBack leaves early while
            // waitp is set, so ending a pause can't restart them too soon.
            if (isBoss && waitp) {
                if (animatorComponent && animatorComponent->TargetAnimator)
                    animatorComponent->TargetAnimator->speed = 0;
                if (pendanimator) pendanimator->speed = 0;
            }
            if (monsterTYpe == MonsterKind::Plane) DropParad({});
            return;
        case kShowBalloon:
            if (aiType == AiType::BalloonBoss && balloon().BalluteTrans) balloon().BalluteTrans->setActive(true);
            return;
        case kSelfDestroyerDeath:
            // For these types the clip decides when death is handled; updateMasterWeight plays
            // that clip once the ragdoll has blended in.
            if (behaviourOf(aiType).diesByItsOwnClip) DeadHandle(collision ? &*collision : nullptr, origobj.get());
            return;
        case kGrassInTheAir:
            if (aiType == AiType::GrassHider) {
                grass().Jumping = true;
                grass().PreJump = false;
            }
            return;
        case kBikiniPickup: return BikiniPickup();
        default: return;
    }
}

// Bars and ragdoll switch together: shown and active for kShowBars, otherwise hidden and disabled.
void MonsterObject::thicketEvent(int show) {
    if (show == kShowBars) {
        showBlood(true, true);
        if (puppetComponent) puppetComponent->SetPuppetMode(RagdollMode::Active);
        return;
    }
    const bool guide2 = chaptercfg && chaptercfg->guide2;
    if (isGuide || guide2) {
        using G = NewGuideManager;
        const bool guide = chaptercfg && chaptercfg->guide;
        const bool due =
            (guide && !G::IsCompleteGudieID(G::Type_UseBurn)) || (guide2 && !G::IsCompleteGudieID(G::Type_UseBurn_2));
        // The turn hands the view back when it ends: nothing else would, and aiming would stay frozen for the rest
        // of the max wave.
        if (due) GunManager::Instance().RecoverView({this, &MonsterObject::Guide}, 0, true, 0, kViewTurnSeconds);
    }
    isGuide = false;
    // A burned monster keeps its bars and ragdoll, though the guide flag has already been used up.
    if (isBurned) return;
    showBlood(false, true);
    if (puppetComponent) puppetComponent->SetPuppetMode(RagdollMode::Disabled);
}

void MonsterObject::onLoopEnd() {
    FightObject::onLoopEnd();
    if (!loopani) return;
    // Read before the reset, which discards it. Resetting before playing also means the restarted
    // animation no longer has a pending loop to end.
    const S main = loopani->curani;
    loopani.reset();
    playAnimation(main, true);
}

// Ends an attack and makes the monster ready for another. The cooldown starts even in the Summon
// state, but readiness is then left alone so that the summon isn't cut short.
void MonsterObject::SetAttack(bool cd) {
    if (cd && skillComponent) skillComponent->setTime(curSkill, now() + skillComponent->getCurskillCD(curSkill));
    if (curState == S::Summon) return;
    canAttack(true);
    isskillcomplete(true);
    playAnimation(S::Idle);
    CheckHPSkill();
}

void MonsterObject::initBlowPum() {
    weapons().blowpum.clear();
    const int hits = MonsterCfg ? MonsterCfg->hit.valueOr(2) : 0;
    weapons().blowpum["l_w"] = hits;
    weapons().blowpum["r_w"] = hits;
}

// Alternates for each hand: the first call creates a monster there, and the next launches it and
// empties the slot.
void MonsterObject::SpawnMonster(int index) {
    if (!MonsterCfg || !MonsterCfg->spwm || isDead) return;
    if (index != kLeftHand && index != kRightHand) return;
    findHands();
    Handle<Node>& hand = index == kLeftHand ? arc().leftmonster : arc().rightmonster;
    LifeLink<MonsterObject>& held = index == kLeftHand ? arc().lm : arc().rm;
    // ofLife gives null once the held monster's life is over, so a pooled object reused elsewhere
    // isn't launched by mistake; a fresh one is created instead.
    if (MonsterObject* same = held.ofLife()) {
        same->SetParabPlay();
        held = {};
        return;
    }
    held = {};
    // The index itself must exist: the right hand, 2, needs at least three entries.
    if (!hand || MonsterCfg->spwm.size() <= index) return;
    const Ref<MonsterObject> spawned = MonsterManager::CreateMonsterBycfg(nullptr, &MonsterCfg->spwm[index], 0, false,
                                                                          hand->position(), {}, nullptr, true);
    if (!spawned) return;
    held = spawned.get();
    spawned->InitParab(curSkill, hand, kZero);
}

void MonsterObject::findHands() {
    // Searches again until both hands have been found, so a model that wasn't ready on an earlier
    // call does no harm.
    if (arc().leftmonster && arc().rightmonster) return;
    const Handle<Node> body = animatorComponent ? animatorComponent->TargetAnimatorObject() : nullptr;
    if (!body) return;
    arc().leftmonster = body->findDeep("Dummy002");
    arc().rightmonster = body->findDeep("Dummy001");
}

// Returns true when the skill is not the throw. The throw itself returns false in every case,
// whether or not something was launched.
bool MonsterObject::BikiniSkill() {
    if (curSkill != kBikiniThrow) return true;
    const Ref<MonsterObject> held = crab().CarbMonster.get();
    if (!held || held->isDead || !crab().IsPickup) {
        return false;
    }
    held->InitParab(kBikiniThrow, nullptr, getTargetpos());
    if (held->baseObject) {
        // The world position is taken before unparenting and written back after it, so the flight
        // starts at the hand.
        const Vec3 at = held->baseObject->position();
        held->baseObject->setParent(nullptr);
        held->baseObject->setPosition(at);
        held->position = at;
    }
    held->crab().throw_outed = true;
    held->SetParabPlay();
    // Both the flag and the link are cleared, so the same monster can't be thrown twice.
    crab().IsPickup = false;
    crab().CarbMonster = {};
    isskillcomplete(true);
    canAttack(true);
    return false;
}

// IsPickup is set only after the binding, because BikiniSkill takes it as proof that something is
// in the hand.
void MonsterObject::BikiniPickup() {
    const Ref<MonsterObject> held = crab().CarbMonster.get();
    if (!held || held->isDead) return;
    held->CarbBindToOther(*this, "RightHand", nullptr, kZero);
    crab().IsPickup = true;
    crab().IsPickIng = false;
}

void MonsterObject::BikiniAttack() {
    updateRotation(true);
    PlaySkill(kBikiniThrow, false);
}

// Drops the monster named by detm at the model's "Fly/Pos" node, or at the monster's own position
// without that node. A detm below 1 means there is nothing to drop.
void MonsterObject::DropParad(const Value& /*obj*/) {
    if (!MonsterCfg || MonsterCfg->detm < 1 || !FightManager::isFighting || isDisposed || !loadObject) return;
    const Handle<Node> point = loadObject->find("Fly/Pos");
    const Vec3 at = point ? point->position() : getCurPosition();
    MonsterManager::Parse(nullptr, MonsterCfg->detm, false, at, sumParam, nullptr, 0, 0);
}

// Runs when the view turn begun in thicketEvent has ended.
void MonsterObject::Guide() {
    using G = NewGuideManager;
    if (chaptercfg && chaptercfg->guide2 && TacticalPackageManager::GetTactPagData(kBurnItem) &&
        TacticalPackageManager::getItemNum(kBurnItem) < 1) {
        TacticalPackageManager::addItem(kBurnItem, 1);
        // The finger is about to point at the bottle's slot, which would still count none.
        NotificationIDsMgr::send(NotificationIDs::ID_UpdateTactical, kBurnItem);
    }
    // The second guide is tried only if the first did not start; touch is switched off when either
    // does.
    if (G::FastGuide(G::Type_UseBurn) || G::FastGuide(G::Type_UseBurn_2)) GunManager::Instance().SetTouch(false);
}

// Slides the body back to its local origin and then waits. With a body this takes 0.5 s of delay,
// 1 s of sliding and 1 s of waiting, 2.5 s in all; without one only the last second remains.
void MonsterObject::onMonsterReturn() {
    playAnimation(S::Return2, true);
    const Handle<Node> body = animatorComponent ? animatorComponent->TargetAnimatorObject() : nullptr;
    if (!body) return onMonsterReturnComplete();
    const Vec3 from = body->localPosition();
    // A pooled monster outlives its tweens' lives, so each step checks that it is still in the life that began it.
    const LifeLink<MonsterObject> life = *this;
    tweens()
        .value(this, from, kZero, kReturnSeconds,
               [body, life](Vec3 at) {
                   if (body && life.ofLife()) body->setLocalPosition(at);
               })
        .delay(kReturnDelay)
        .ease(Ease::Linear)
        .onComplete(this, [life] {
            if (MonsterObject* same = life.ofLife()) same->onMonsterReturnComplete();
        });
}

void MonsterObject::onMonsterReturnComplete() {
    timers().after(kCooldownAfterReturn, this, &MonsterObject::endReturn);
}

// The cooldown counts from here, not from the cast, and only now may a new skill be chosen.
void MonsterObject::endReturn() {
    if (skillComponent) skillComponent->setTime(curSkill, now() + skillComponent->getCurskillCD(curSkill));
    isskillcomplete(true);
}

}  // namespace GameWorld::GameScripts::GameObjects
