/*
 * Runs a monster from frame to frame: upkeep on each update, and a slower think step that ends in
 * a cast, a movement or standing still. The think step goes through a fixed chain in which getting
 * up, death, freezing, leaving the level and arc flight can each stop the rest. After that pskid
 * decides: 1 or more casts, while 0 and -1 go to the movement choice, which picks an animation and
 * sets isMove. Behaviour hooks can replace single steps or the whole chain. Target selection at
 * the end of the chain of helpers serves both range tests and movement.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "fight/actors/NpcObject.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PuppetComponent.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillComponent.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/scenes/SceneProxy.h"
#include "meta/ChapterTaskManager.h"
#include "meta/NewGuideManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/ArcFlight.h"
#include "monsters/kinds/Balloon.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Spring.h"
#include "monsters/kinds/Watermelon.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

// Bounds on height. The lower one applies to the monster and to its first muscle, the upper one to
// the muscle alone.
constexpr float kFallOutLow = -50;
constexpr float kFallOutHigh = 100;
/// A monster that has left the level is dealt with no more often than this.
constexpr float kFallOutCheckSeconds = 3;
constexpr float kPushArrival = 0.1f;
constexpr float kDodgeSideStep = 1.1f;
/// A dodge adds this to the walk speed, in hundredths of a metre a second.
constexpr float kDodgeSpeed = 100;
constexpr float kUnrealEndDistance = 4;
constexpr int kFrozenMd = 1;
// The water stages: on the ninth a monster wades into the deep strip, on the first it sinks past the shore.
constexpr int kStripStage = 9;
constexpr int kShoreStage = 1;
// Distances from the player along the ground, not positions in the level.
constexpr float kStripNear = 14.5f;
constexpr float kStripFar = 18.5f;
constexpr float kShore = 17.5f;
constexpr float kDeepY = -2.5f;
constexpr float kStripDepth = -5.63f;
constexpr float kShoreDepth = -4.63f;

using S = EAnimatorState;

// While one of these plays on the base layer, aiUpdate may carry out the delayed onInitObject.
constexpr std::array kEntryStates{S::Emerge, S::Emerge2, S::Grass_Emerge, S::Walk2, S::Born, S::Closeup};

bool isDodgeState(S state) {
    return state == S::Dodge_Left || state == S::Dodge_Right || state == S::Dodge_Jump_Left ||
           state == S::Dodge_Jump_Right;
}

// Must hold before ragdollOf or firstMuscleNode is called, as both dereference the controller
// unchecked.
bool hasRagdoll(const MonsterObject& monster) {
    return monster.isActivePuppet && monster.puppetComponent && monster.puppetComponent->puppetController;
}

Ragdoll& ragdollOf(const MonsterObject& monster) {
    return *monster.puppetComponent->puppetController;
}

/// Where the first muscle of a ragdoll is, for the tests that follow the body rather than the model.
Handle<Node> firstMuscleNode(const MonsterObject& monster) {
    Node& body = ragdollOf(monster).node();
    return body.childCount() > 0 ? Handle<Node>(body.child(0)) : nullptr;
}

float now() {
    return clocks().time();
}

}  // namespace

// Asks the animator what is really playing instead of trusting curState.
bool MonsterObject::isPlayingEntry() const {
    if (!animatorComponent) return false;
    const int layer = animatorComponent->baselayer;
    return std::ranges::any_of(kEntryStates,
                               [&](S state) { return animatorComponent->GetAnimatorPlaying(state, layer); });
}

// The head panel is updated even while the fight is paused, since the pause check sits inside
// onUpdate_Profiler.
void MonsterObject::onUpdate() {
    onUpdate_Profiler();
    if (_headPanel) _headPanel->update();
    // Stops for good once isDrowning is set, so the drowning effect starts only once.
    if (HasWater() && !isDrowning) UpdateTransfromPos();
}

void MonsterObject::onUpdate_Profiler() {
    if (!isInitized) return;
    if (FightManager::TimePause || FightManager::PauseOther) {
        // Skipping the update isn't enough: the navigation agent moves by itself and has to be
        // stopped.
        PauseAIPath();
        return;
    }
    FightObject::onUpdate();
    aiUpdateFramePassed += 1;
    // Thinks once every aiUpdateFrame updates. With a value of 3 the counter reads 1, 2, 3, thinks
    // on 3 and returns to 0. A value of 0 makes the remainder NaN, and the monster would never
    // think.
    if (std::fmod(aiUpdateFramePassed, aiUpdateFrame) == 0) {
        aiUpdate();
        aiUpdateFramePassed = 0;
    }
}

void MonsterObject::PauseCallBack(bool timepause, bool otherpause) {
    // A boss held for its close-up has its animators stopped on purpose; resuming here would set
    // them back to speed 1.
    if (waitp) return;
    const bool paused = timepause || otherpause;
    UpdateAnimatorSpeed(paused, paused ? 0.0f : 1.0f);
    if (pendanimator) pendanimator->speed = paused ? 0.0f : 1.0f;
    FightObject::PauseCallBack(timepause, otherpause);
}

// Can be called on every step: without an agent, off the mesh or already stopped it does nothing.
// The velocity is zeroed so the agent doesn't glide on.
void MonsterObject::PauseAIPath() {
    if (!navMeshAgent || !navMeshAgent->isOnMesh() || navMeshAgent->isStopped) return;
    navMeshAgent->isStopped = true;
    navMeshAgent->setVelocity(kZero);
}

// Acts once, on the first step that finds a walking monster on the ground; isgetup blocks repeats.
void MonsterObject::getUpIfLanded() {
    if ((anistate != static_cast<int>(S::Walk2) && anistate != static_cast<int>(S::Walk)) || isgetup || !isGround()) {
        return;
    }
    if (blueberry) blueberry->setLayer(LayerHelper::Idx_Enemy);
    playAnimation(S::GetUpProne, true);
    isgetup = true;
    // Landed from the air: the fall is over, and a body left to the physics would sink into the floor while it
    // gets up, where no ray finds the ground under it and it never walks off.
    if (rigidbody && !rigidbody->isKinematic()) rigidbody->setKinematic(true);
    if (const Handle<Node> body = animatorComponent ? animatorComponent->TargetAnimatorObject() : nullptr) {
        body->setPosition(SceneProxy::PickTerrainPos(body->position()));
    }
    // The path starts only after the body has been set on the terrain, so it begins from the
    // corrected spot.
    if (MonsterCfg && MonsterCfg->openpath) InitAIPath();
}

// True when the think step must stop here. It isn't a pure test: a dead body over water is also
// made to sink.
bool MonsterObject::isHeldStill() {
    if (hasRagdoll(*this)) {
        if (!isDead && puppetComponent->isGetUp()) return true;
        if (isDead) {
            sinkIfInWater();
            if (puppetComponent->isGetUp()) return true;
        }
    }
    const bool ragdollDead = hasRagdoll(*this) && ragdollOf(*this).state() == RagdollState::Dead;
    // A push overrides freezing, otherwise followPush would never be reached and the monster would
    // hang halfway.
    const bool frozen = bufferComponent && bufferComponent->hasValidByMd(kFrozenMd) && !repeling;
    return isDead || ragdollDead || frozen;
}

// Runs before the emergeEnd test in aiUpdate, so this boss can pick a skill in the same step. It
// is marked complete as soon as curSkill is playable again, without waiting for a clip to finish.
void MonsterObject::keepTombstoneReady() {
    emergeEnd = true;
    if (curSkill > 0 && skillComponent && skillComponent->canPlay(curSkill)) {
        isskillcomplete(true);
        skillComponent->setTime(curSkill, now() + skillComponent->getCurskillCD(curSkill));
    }
    canAttack(true);
}

// Each step below may end the frame's thinking; they run in this order.
void MonsterObject::aiUpdate() {
    if (aiType == AiType::TreasureBox) ContinueKillManager::Instance().timeStep = 0;
    WhiteUpdate();
    // Happens once, and calls the base version by name so that an override in this class isn't
    // run.
    if (initanictrcple && !isInitObject && isPlayingEntry()) {
        isInitObject = true;
        FightObject::onInitObject();
    }
    if (!isDead && (isDance || isDanceOverIdle)) return;
    // A behaviour with its own step takes over everything below, including the water, fall and
    // push handling.
    if (const auto step = behaviourOf(aiType).aiStep) return step(*this);
    // Placed before the position and death checks, because a dead monster still has to finish its
    // blend.
    updateMasterWeight();
    if (!isInitedPosition) return;

    getUpIfLanded();
    if (isHeldStill()) {
        PauseAIPath();
        return;
    }

    leaveIfFallenOut();
    // leaveIfFallenOut may just have removed the monster, and nothing below should act on it then.
    if (isDead) return;

    // In arc flight ParabRun alone moves the monster; skills and walking wait until it lands.
    if (arc().isParab) {
        ParabRun();
        return;
    }
    if (kindRulesOf(monsterTYpe).turnsAsItGoes) updateRotation(false);
    if (isBoss) aiLevelCheck();
    // Holds the monster until the get-up or protective animation gives way to another state.
    if (curState == S::Protective || curState == S::GetUpProne) return;
    if (isTombstoneBoss()) keepTombstoneReady();

    if (emergeEnd && !isParalysis()) {
        // When a condition fails, pskid keeps its last value: -1 goes on walking, and an id whose
        // cast was put off is tried again.
        if (isskillcomplete() && !isWaying && !isRunAway && !repeling && !IsTransing) pskid = getNextSkill();
        if (pskid < 1) {
            if (!decideMovement()) return;
        } else {
            castSkill();
        }
    } else if (isParalysis()) {
        PauseAIPath();
    }

    updateAiType();
    if (const auto translate = kindRulesOf(monsterTYpe).translate) translate(*this);
    showTutorialTarget();
    followPush();
    if (balloon().Rising) OnRissing();
    TimeRefreshSkill();
    keepAboveFloor();
    CheckSpringGround();
    CheckBoomerGround();
    dieWithArrestTarget();
}

// The order of the branches is their priority: a set way beats running away, which beats the
// eludes, and pskid matters only after those. Returns false only when walkToTarget asks to end the
// think step.
bool MonsterObject::decideMovement() {
    // Cleared on each call, so a branch that doesn't ask for movement makes the monster stop
    // below.
    isMove = false;
    const bool onGround = isGround();
    if (isWaying && !isOpenElude(EEludeMode::head) && (onGround || anistate == static_cast<int>(S::Walk2))) {
        walkTheWay(onGround);
    } else if (isOpenRunAway) {
        if (isRunAway) {
            playAnimation(S::Run);
            isMove = true;
        }
    } else if (isOpenElude(EEludeMode::dodge)) {
        startDodge();
    } else if (isOpenElude(EEludeMode::head)) {
        if (curState != S::Elude_start && curState != S::Elude_loop && curState != S::GetUpProne && onGround) {
            // An es of 2 skips the start clip and goes straight to the loop.
            const S state = MonsterCfg && MonsterCfg->es == 2 ? S::Elude_loop : S::Elude_start;
            playAnimation(state);
            pendPlayAnimation(state);
        }
        isMove = true;
    } else if (isOpenElude(EEludeMode::unreal)) {
        walkUnreal();
    } else if (pskid == 0) {
        walkOwnMove();
    } else if (anistate == static_cast<int>(S::Walk2) && !onGround && pendanimator) {
        walkInTheAir();
    } else if (pskid == -1) {
        if (!walkToTarget(onGround)) return false;
    }
    // Watching and appearing veto movement whatever the branches decided.
    if (isMove && !isWatch && curState != S::Appear) {
        Translate();
    } else {
        PauseAIPath();
    }
    return true;
}

void MonsterObject::walkTheWay(bool onGround) {
    if (const auto walk = behaviourOf(aiType).walk; walk && walk(*this)) return;
    if (anistate == static_cast<int>(S::Walk2) && !onGround && pendanimator) {
        walkInTheAir();
    } else {
        playAnimation(S::Walk);
        isMove = true;
    }
}

// Once isWatch is set and watching is still possible, isMove is left as it was, so this adds no
// movement.
void MonsterObject::walkWatching() {
    if (!CanWatch()) {
        playAnimation(S::Walk);
        isMove = true;
    } else if (!isWatch) {
        isMove = true;
        pendPlayAnimation(S::Walk);
    }
}

void MonsterObject::walkInTheAir() {
    isMove = true;
    playAnimation(S::Walk2);
    // Read after playAnimation so that the second animator follows the state the first is now in.
    AnimatorComponent::SetAnimatorInt(pendanimator, "State", static_cast<int>(curState));
}

// Picks a side once and keeps it: while a dodge clip plays, only isMove is renewed. Otherwise each
// step would roll a new direction.
void MonsterObject::startDodge() {
    isMove = true;
    if (isDodgeState(curState)) return;
    canAttack(false);
    repelSpeed = kDodgeSpeed;
    const int r = rng().between(1, aiType == AiType::FourWayDodger ? 4 : 2);
    const Handle<Node> body = animatorComponent ? animatorComponent->TargetAnimatorObject() : nullptr;
    const Vec3 right = body ? body->right() : kRight;
    // Odd rolls go left and even ones right. A roll of 3 is the jump to the left, with a target
    // 1.1 to the left of the body.
    const bool left = r == 1 || r == 3;
    dogePos = getCurPosition() + (left ? -kDodgeSideStep : kDodgeSideStep) * right;
    if (r == 1) playAnimation(S::Dodge_Left);
    if (r == 2) playAnimation(S::Dodge_Right);
    if (r == 3) playAnimation(S::Dodge_Jump_Left);
    if (r == 4) playAnimation(S::Dodge_Jump_Right);
}

// Moves only in Unreal_walk. When walking is allowed, the loop leads to loopshow; when it isn't,
// walk and loopshow fall back to the loop. Any other state enters through Unreal_start. Coming
// closer than 4 to the target while walking ends the elude.
void MonsterObject::walkUnreal() {
    if (distance(getCurPosition(), GetAttackTargetPos()) < kUnrealEndDistance && curState == S::Unreal_walk) {
        eludeEnd(EEludeMode::unreal, true, false);
    } else if (CanUnrealWalk()) {
        if (curState == S::Unreal_walk) isMove = true;
        if (curState == S::Unreal_loop) playAnimation(S::Unreal_loopshow);
    } else if (curState != S::Unreal_start && curState != S::Unreal_loop) {
        if (curState == S::Unreal_walk || curState == S::Unreal_loopshow) {
            playAnimation(S::Unreal_loop);
        } else {
            // The head can't be hit in this state. showTutorialTarget may switch the collider back
            // on while its guide step is current.
            if (headcollider && headcollider->isEnabled()) headcollider->setEnabled(false);
            playAnimation(S::Unreal_start);
        }
    }
}

void MonsterObject::walkOwnMove() {
    if (isangering && isskillcomplete()) {
        playAnimation(S::Idle);
        return;
    }
    if (const auto step = behaviourOf(aiType).ownMove) step(*this);
    // Checked after the hook, which may have started the transition itself.
    if (IsTransing) isMove = true;
}

bool MonsterObject::walkToTarget(bool onGround) {
    if (const auto step = behaviourOf(aiType).walkToTarget) {
        // An empty result means the hook leaves the walk to the default below. False is passed up
        // through decideMovement and ends the think step.
        if (const std::optional<bool> walked = step(*this)) return *walked;
    }
    if (isangering) {
        playAnimation(S::Walk_anger);
    } else if (getAttValue(kSpeed) > 0 && onGround) {
        playAnimation(S::Walk);
    }
    // Set even when no walk clip was started, for example in the air or at zero speed.
    isMove = true;
    return true;
}

// The rays start 0.3 above the point and are 1 long, so water up to 0.7 below it counts. The
// muscle is tried first because a ragdoll may lie away from the model's position.
void MonsterObject::sinkIfInWater() {
    constexpr float kAbove = 0.3f;
    constexpr float kRay = 1;
    const Handle<Node> first = firstMuscleNode(*this);
    bool wet = first && raycast(first->position() + Vec3(0, kAbove, 0), -kUp, kRay, LayerHelper::Water);
    if (!wet) wet = static_cast<bool>(raycast(getCurPosition() + Vec3(0, kAbove, 0), -kUp, kRay, LayerHelper::Water));
    if (!wet) return;
    // Sunk bodies must not recover.
    canRecove = false;
    puppetComponent->SetMassAndDrag(0, 10);
}

// A ragdoll gets one second chance: the first time it is reset and isRebuild is cleared. If it is
// still outside at least 3 seconds later, the monster is marked dead and removed.
void MonsterObject::leaveIfFallenOut() {
    bool out = getCurPosition().y <= kFallOutLow;
    if (!out && hasRagdoll(*this)) {
        if (const Handle<Node> first = firstMuscleNode(*this)) {
            const float y = first->localPosition().y;
            out = y <= kFallOutLow || y >= kFallOutHigh;
        }
    }
    if (!out || now() - RebuildTime < kFallOutCheckSeconds) return;
    RebuildTime = now();
    if (hasRagdoll(*this) && isRebuild) {
        puppetComponent->ResetMusic();
        isRebuild = false;
        return;
    }
    canRecove = false;
    isDead = true;
    // A minion that leaves this way never reaches the death handling, so its summoner is told here.
    ResetSummon();
    FightManager::RemoveObject(this);
    leaveTheWave();
}

void MonsterObject::showTutorialTarget() {
    if (!isTutorialTarget() || !emergeEnd) return;
    using G = NewGuideManager;
    const bool current = !G::IsCompleteGudieID(G::Type_Aim_Tree) && G::CurGuideType == G::Type_Aim_Tree &&
                         G::CurStepCfg && G::CurStepCfg->mt == monsterTYpe;
    if (current && headcollider) headcollider->setEnabled(true);
}

// Moves a share of the remaining way each step, so the push starts fast and slows down. With a
// delta of 0.02 and a repelSpeed of 5 the share is 0.1. The clamp keeps a long frame from
// overshooting RepelPos.
void MonsterObject::followPush() {
    if (!repeling) return;
    const Handle<Node> body = animatorComponent ? animatorComponent->TargetAnimatorObject() : nullptr;
    if (!body) return;
    const float step = std::clamp(clocks().delta() * repelSpeed, 0.0f, 1.0f);
    body->setPosition(mix(body->position(), RepelPos, step));
    if (distance(body->position(), RepelPos) >= kPushArrival) return;
    // Arrival gives back the ability to attack and choose skills; without this a pushed monster
    // would stay idle.
    canAttack(true);
    isskillcomplete(true);
    repeling = false;
    repelSpeed = 0;
}

void MonsterObject::keepAboveFloor() {
    if (!ReviseY || getCurPosition().y >= RevisePosOne.y) return;
    // An enabled agent keeps the height itself, and moving the body here would work against it.
    if (navMeshAgent && navMeshAgent->isEnabled()) return;
    RevisePos = SceneProxy::PickTerrainPos(getCurPosition());
    const Handle<Node> body = animatorComponent ? animatorComponent->TargetAnimatorObject() : nullptr;
    if (body) {
        body->setPosition(RevisePos);
    } else if (loadObject) {
        loadObject->setPosition(RevisePos);
    }
}

// Once the arrest target is dead, each living monster of the monster camp kills itself in its own
// think step. Being last in aiUpdate, this can't disturb the steps before it.
void MonsterObject::dieWithArrestTarget() {
    const Ref<MonsterObject>& target = FightManager::ArrestMonster;
    if (!target || !target->isDead || !target->isArrest || camp != kMonsterCamp || isDead) return;
    setDead(nullptr);
}

void MonsterObject::updateAiType() {
    if (const auto step = behaviourOf(aiType).update) step(*this);
}

// Watching goes on only while the target is far enough away; after that the thicket is destroyed.
// Attacks stay off while the monster watches.
void MonsterObject::watchFromThicket() {
    if (!emergeEnd) return;
    if (!CanWatch()) {
        DestroyThick();
        return;
    }
    if (!isWatch || spring().IsSpringTrigg) return;
    playAnimation(S::Watch, curState != S::Watch);
    pendPlayAnimation(S::Watch);
    canAttack(false);
}

// Blends the ragdoll's mapping weight up to 1. With a weiginter of 0.5 and a delta of 0.02 each
// call adds 0.04, so it takes 25 calls. A monster that lands in Walk2 with a lower weight blends
// without islerpmapp being set.
void MonsterObject::updateMasterWeight() {
    if (!hasRagdoll(*this)) return;
    Ragdoll& ragdoll = ragdollOf(*this);
    const bool landing = anistate == static_cast<int>(S::Walk2) && ragdoll.mappingWeight < 1 && isGround();
    if (!islerpmapp && !landing) return;
    maplerpvalue += clocks().delta() / weiginter;
    ragdoll.mappingWeight = std::clamp(maplerpvalue, 0.0f, 1.0f);
    if (maplerpvalue < 1) return;
    islerpmapp = false;
    // Death is completed only after the full blend, so the body doesn't jump between the clip and
    // the physics pose.
    if (!isDead || aiType == AiType::TreasureBox) return;
    if (behaviourOf(aiType).diesByItsOwnClip) {
        playAnimation(S::Dead);
    } else {
        puppetComponent->SetPuppetState(RagdollState::Dead);
    }
}

void MonsterObject::UpdateTransfromPos() {
    if (!collider || !FightManager::_player) return;
    const Vec3 me = getCurPosition();
    const Vec3 player = FightManager::_player->getCurPosition();
    // Height is left out, so a monster that has already sunk keeps the same distance from the
    // shore.
    const float d = distance(Vec3(me.x, 0, me.z), Vec3(player.x, 0, player.z));
    const float colliderY = collider->node().localPosition().y;
    if (FightManager::CurLevel == kStripStage) {
        const bool inStrip = d > kStripNear && d <= kStripFar;
        // Example: at a distance of 16 with the collider at a local height of -3, the monster
        // drowns at once.
        if (inStrip && colliderY < kDeepY) return drown(kStripDepth);
        if (!inStrip || !isGround()) return;
        // Handed over to physics so that it can drop: the agent would hold it on the mesh, and a
        // kinematic body wouldn't fall.
        if (rigidbody) rigidbody->setKinematic(false);
        if (puppetComponent) puppetComponent->SetPuppetMode(RagdollMode::Kinematic);
        if (navMeshAgent) navMeshAgent->setEnabled(false);
        if (collider->node().localPosition().y < kDeepY) drown(kStripDepth);
    } else if (FightManager::CurLevel == kShoreStage && d >= kShore) {
        drown(kShoreDepth);
    }
}

void MonsterObject::drown(float depth) {
    _skin_y = depth;
    isDrowning = true;
    PlayEff(kDrowningEffect, objectGid);
}

// A living chicken settles the matter alone: it is the target within reach and the player is
// beyond it, so neither the hostage nor a dairy is considered. An arrested monster ignores the
// chicken.
Ref<BaseObject> MonsterObject::getAtttarget() {
    const Ref<MonsterObject>& chicken = FightManager::Chicken;
    if (chicken && !chicken->isDead && !chicken->isDisposed && !isArrest) {
        // The reach is that of this monster's own current skill, read through the chicken's component.
        const float reach = chicken->skillComponent ? chicken->skillComponent->attRange(curSkill) : 0;
        if (FightManager::isInRange(*this, *chicken, reach, 0)) return chicken;
        return FightManager::_player;
    }
    const Ref<NpcObject>& npc = FightManager::_npc;
    if (npc && !npc->isDead && npc->npccfg && npc->npccfg->isdmg) {
        if (!ChapterTaskManager::hasTask(EChapterTaskType::Protect_Hostage)) return npc;
        // With the protect task the hostage is targeted only while the player's hostility is below
        // hoty. For a hoty of 50, a hostility of 30 picks the hostage and 50 picks the player.
        const bool calm = FightManager::_player && FightManager::_player->hostility < npc->npccfg->hoty;
        return calm ? Ref<BaseObject>(npc) : Ref<BaseObject>(FightManager::_player);
    }
    if (const Ref<MonsterObject> dairy = FightManager::GetNearDairy(getCurPosition())) return dairy;
    return FightManager::_player;
}

// Prefers the animated body, since pushes and falls move that node, and uses the loaded object
// when there is none. Null when the target isn't a FightObject.
Handle<Node> MonsterObject::getgetAtttargetTrans() {
    const auto* target = dynamic_cast<FightObject*>(getAtttarget().get());
    if (!target) return nullptr;
    if (target->animatorComponent && target->animatorComponent->TargetAnimatorObject()) {
        return target->animatorComponent->TargetAnimatorObject();
    }
    return target->loadObject;
}

Vec3 MonsterObject::getgetAtttargetPos() {
    return getTargetpos();
}

Vec3 MonsterObject::GetAttackTargetPos() {
    _attackTrans = getgetAtttargetTrans();
    // Without a target this is the origin, so distances measured from it are then distances to the
    // origin.
    return _attackTrans ? _attackTrans->position() : kZero;
}

// Needs a distance beyond appear, no burn and no skill to cast. With an appear of 8 and a distance
// of 10 it holds for a pskid of 0 or -1, but not for 5.
bool MonsterObject::CanWatch() {
    const float appear = MonsterCfg ? MonsterCfg->appear : 0;
    return distance(getCurPosition(), GetAttackTargetPos()) > appear && !isBurned && pskid < 1;
}

void MonsterObject::WatchEvent() {
    // From here on decideMovement pauses the path instead of moving.
    isWatch = true;
}

}  // namespace GameWorld::GameScripts::GameObjects
