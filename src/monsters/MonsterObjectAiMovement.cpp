/*
 * Moves a monster towards its target and decides what happens when it arrives. Translate works out
 * speed and step, lets the navigation agent carry the body if StartPath accepts and shifts it
 * directly if not, then calls translateComplete once the rest of the way fits into the frame.
 * Arrival is settled in a fixed order: a dodge move is closed, then the monster kind's own rule
 * may take over, then come route, running away, IsTransing and last the AI type. The other methods
 * set routes through isWaying, way and wayIdx, or handle pick-ups, arrest cages and leaving the
 * fight.
 */
#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PickUpObject.h"
#include "fight/actors/PlayerObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/effects/EffectObject.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillComponent.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/SceneProxy.h"
#include "frame/sound/NewSoundManager.h"
#include "meta/NewGuideManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Crab.h"
#include "monsters/kinds/GrassHider.h"
#include "monsters/kinds/Helicopter.h"
#include "monsters/kinds/Spring.h"
#include "monsters/kinds/TreasureBox.h"
#include "monsters/kinds/Watermelon.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clocks.h"
#include "platform/core/Polyline.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Ribbon.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

// The ground ray starts slightly above the position, since one that starts on or inside the
// surface can miss it.
constexpr float kGroundRayStart = 0.1f;
constexpr float kDropReach = 2;
constexpr int kDroppedBoomer = 315;
constexpr int kFlyingTutorialMonster = 127;
constexpr int kFlyingTutorialEffect = 20;
constexpr float kFlyingTutorialSlowdown = 0.2f;
constexpr float kBehindLeader = 2;
constexpr float kLeaderReach = 100;
constexpr float kAtLeader = 0.3f;
constexpr float kHelicopterFade = 1.2f;
constexpr float kLineWidth = 0.01f;
constexpr float kCatchSeconds = 1;
constexpr float kCageSeconds = 2;
// States of a monster that looks for a pick-up. kCarrying is also entered when there is nothing to
// pick up and when an attack begins, so it doesn't prove that PickObject is set.
enum SearchState { kSearching = 1, kCarrying = 2 };

// The animator's node if there is one, otherwise the loaded object; null while neither exists,
// which callers have to test.
Handle<Node> bodyOf(const MonsterObject& monster) {
    const Handle<Node> body =
        monster.animatorComponent ? monster.animatorComponent->TargetAnimatorObject() : Handle<Node>();
    return body ? body : monster.loadObject;
}

}  // namespace

// Takes one step. Speeds are in hundredths: an attribute of 300 without boosts gives 3 units a
// second. With 6 units to go and a frame of 0.016 seconds at rate 1, the way costs 2 seconds and
// the step is 0.048. With 0.03 units to go the time is cut to 0.01 seconds, the body lands on the
// target and translateComplete runs.
void MonsterObject::Translate() {
    espSpeed = static_cast<float>(getAttValue(kSpeed));
    if (espSpeed <= 0) {
        if (MonsterCfg && MonsterCfg->openpath) PauseAIPath();
        return;
    }
    // The open head cover brings its own speed. It is applied after the test for zero, so a
    // monster whose attribute is 0 stays put even with the cover open.
    if (isOpenElude(EEludeMode::head) && EludeCfg && EludeCfg->head) espSpeed = static_cast<float>(EludeCfg->head->sp);
    moveTargetPos = getTargetpos();
    curObjectPos = getCurPosition();
    if (monsterTYpe == MonsterKind::Helicopter) dropBoomerOnTheWay();
    // Kinds that stay on the ground aim at their own height, which keeps a higher or lower target
    // from lifting or sinking them. On a route the height of the points counts.
    if (!kindRulesOf(monsterTYpe).movesInHeight && !isWaying) {
        moveTargetPos.y = curObjectPos.y;
    }
    disObjectSub = moveTargetPos - curObjectPos;
    // A monster standing on its target has no direction: a plain normalize would give it a position of NaN.
    moveForward = normalized(disObjectSub);
    moveDistance = length(disObjectSub);
    moveSpeed = (espSpeed + repelSpeed + runAwaySpeed + TransSpeed) * 0.01f;
    if ((melon().WamelonMoveing || grass().Jumping) && MonsterCfg) moveSpeed *= MonsterCfg->sp;
    if (flyspeed != 0 && !isGround()) {
        moveSpeed *= flyspeed;
        // flyGuide is set by showFlyingTutorial further down, so the slowdown starts with the step
        // after the one that asked for the effect.
        if (NewGuideManager::flyGuideOver && monsterid == kFlyingTutorialMonster && flyGuide) {
            moveSpeed *= kFlyingTutorialSlowdown;
        }
    }
    // A speed of zero (a boost that cancels the walk) arrives at once rather than dividing by it.
    moveCostTime = moveSpeed > 0 ? moveDistance / moveSpeed : 0;
    // Capped at the time the rest of the way takes, so a long frame can't overshoot. At a time
    // rate of 0 this is 0, and a monster that still has some way to go neither moves nor arrives.
    deltaTime = std::min(clocks().delta() * FightManager::Timerate(), moveCostTime);
    setWalkAnimationSpeed();

    const Handle<Node> body = animatorComponent ? animatorComponent->TargetAnimatorObject() : Handle<Node>();
    const Vec3 step = moveForward * deltaTime * moveSpeed;
    if (body) {
        // The body is shifted by hand only if the agent declines; doing both would move it twice.
        if (!StartPath(moveTargetPos.x, moveTargetPos.y, moveTargetPos.z, moveSpeed)) {
            body->setPosition(body->position() + step);
        }
        if (CloseUpManager::isRun && canplayCloser()) CloseUpManager::updateCamera2pos(body->position());
    } else if (loadObject) {
        loadObject->setPosition(loadObject->position() + step);
    }
    if (anistate == static_cast<int>(S::Walk2) && !isfly && falldis >= moveDistance) flyPendant();
    showFlyingTutorial();
    if (moveCostTime <= deltaTime) translateComplete();
}

// Uses espSpeed without the repel, run-away and other boosts, so those move the body faster
// without speeding up the walk animation. walkvrecip is left out when walkv is 0.
void MonsterObject::setWalkAnimationSpeed() {
    const float walkSpeed = espSpeed * (walkv == 0 ? 1 : walkvrecip);
    if (animatorComponent && animatorComponent->paramContainsValue(WalkSpeedHash)) {
        animatorComponent->SetAnimatorFloat("WalkSpeed", walkSpeed);
    }
    if (pendanimator) {
        AnimatorComponent::SetAnimatorFlot(pendanimator, "WalkSpeed", walkSpeed);
        pendanimator->speed = 1;
    }
}

// Chooses one drop point and releases one monster there. bDropBoomRand keeps the choice from being
// made again and bDropBoomer ends the whole check. With four entries the index is drawn from 1 to
// 3, and the release comes once the monster is less than 2 units from that point.
void MonsterObject::dropBoomerOnTheWay() {
    if (copter().bDropBoomer) return;
    // The list keeps the table's placeholder at 0, which is no drop point.
    if (!copter().bDropBoomRand && copter().DropBoomerList.size() > 1) {
        copter().bDropBoomRand = true;
        const int last = static_cast<int>(copter().DropBoomerList.size()) - 1;
        copter().v3DropBoomerPos = copter().DropBoomerList[rng().between(1, last)];
    }
    if (!copter().bDropBoomRand || distance(curObjectPos, copter().v3DropBoomerPos) >= kDropReach) return;
    copter().bDropBoomer = true;
    MonsterManager::Parse(nullptr, kDroppedBoomer, false, curObjectPos, sumParam, nullptr, 0, 0);
}

void MonsterObject::showFlyingTutorial() {
    if (!NewGuideManager::flyGuideOver || monsterid != kFlyingTutorialMonster || flyGuide) return;
    // Set before the effect has loaded, so that the next step doesn't ask for a second one.
    flyGuide = true;
    PlayEff(kFlyingTutorialEffect, objectGid, {this, &MonsterObject::placeFlyingTutorialEffect});
}

// Places the effect half a unit from the monster towards the camera and then 2 units higher;
// without a camera only the height is added.
void MonsterObject::placeFlyingTutorialEffect(EffectObject& effect) {
    if (!effect.baseObject || !loadObject) return;
    Vec3 point = loadObject->position();
    if (const Handle<Camera> camera = SceneProxy::GetMainCamera()) {
        point += normalize(camera->node().position() - point) * 0.5f;
    }
    point.y += 2;
    effect.baseObject->setPosition(point);
    PendantEffect.push_back(effect);
}

// True means the agent has taken over the move. Past the first branch navMeshAgent is used without
// a null test, so CanPath() may return true only where an agent exists.
bool MonsterObject::StartPath(float x, float y, float z, float speed) {
    if (!CanPath()) {
        if (navMeshAgent && navMeshAgent->isOnMesh()) navMeshAgent->isStopped = true;
        return false;
    }
    if (navMeshAgent->isStopped) navMeshAgent->isStopped = false;
    // A body still driven by physics would work against the agent, so it is made kinematic. A
    // rolling melon is the exception and stays with physics.
    if (rigidbody && !rigidbody->isKinematic() && !melon().WamelonMoveing) rigidbody->setKinematic(true);
    const Vec3 point(x, y, z);
    // Destination and speed are written only when they differ, as this runs again with every step
    // towards the same target.
    if (navMeshAgent->destination() != point) navMeshAgent->setDestination(point);
    if (navMeshAgent->speed != speed) navMeshAgent->speed = speed;
    return true;
}

void MonsterObject::translateComplete() {
    // A dogePos other than kZero marks a dodge move. It is closed here first, because a kind's own
    // rule below returns early.
    if (dogePos != kZero) {
        repelSpeed = 0;
        canAttack(true);
        dogePos = kZero;
        eludeEnd(EEludeMode::dodge, true, false);
    }
    if (arriveByKind()) return;
    if (isWaying) {
        // With two points, the first arrival raises wayIdx to 1 and the walk goes on; the second
        // raises it to 2, the size of the route, and ends it. An empty route ends at once.
        if (wayIdx < static_cast<int>(way.size())) ++wayIdx;
        if (wayIdx >= static_cast<int>(way.size())) moveComplete();
    } else if (isRunAway) {
        rapidDead();
    } else if (IsTransing) {
        SetTrans(false);
    } else {
        arriveByAiType();
    }
}

// The mere presence of a rule for the kind ends the arrival handling, whatever its step did.
bool MonsterObject::arriveByKind() {
    const auto step = kindRulesOf(monsterTYpe).arrive;
    if (step) step(*this);
    return step != nullptr;
}

void MonsterObject::catchArrestTarget() {
    playAnimation(S::Catch);
    timers().after(kCatchSeconds, this, &MonsterObject::endArrestCatch);
}

// The arrest belongs to the whole fight, so it is ended even if this monster has been disposed of;
// only its own cage and flag are skipped then.
void MonsterObject::endArrestCatch() {
    FightManager::EndArrest();
    if (isDisposed) return;
    if (Cages) UObjectHelper::Destroy2(Cages);
    Cages = nullptr;
    arrested = true;
}

void MonsterObject::arriveByAiType() {
    if (const auto step = behaviourOf(aiType).arrive) return step(*this);
    if (searstate == kSearching) searstate = kCarrying;
}

// More than a question: it stores the result in sigd and turns the shadow on for a living monster
// that has emerged and stands on the ground. The ray starts 0.1 up, so it reaches CheckGroundDis
// less 0.1 below the position.
bool MonsterObject::isGround() {
    const Vec3 from = getCurPosition() + Vec3(0, kGroundRayStart, 0);
    sigd = static_cast<bool>(raycast(from, -kUp, CheckGroundDis, LayerHelper::Ground));
    if (sigd && emergeEnd && !isDead && !spring().IsSpringTrigg) setShadow(true);
    return sigd;
}

void MonsterObject::moveComplete() {
    if (!isOpenElude(EEludeMode::head)) playAnimation(S::Idle);
    isWaying = false;
    if (MonsterCfg && MonsterCfg->openpath) InitAIPath();
}

// True if the monster was sent on a route of one point, 2 units behind the leader. Being within
// 0.3 of that point already counts as there; without this test it would set off again after
// arriving. A leader more than 100 units from the player is ignored.
bool MonsterObject::CheckSkillWay() {
    const SkillCfg::C_s_cfg* skill = SkillComponent::getCurSkillCfg(curSkill);
    if (!skill || !skill->sum || !skill->sum->way || isWaying || !FightManager::_player) return false;
    Ref<MonsterObject> leader;
    FightManager::HasMonterAiType(AiType::Leader, leader);
    if (!leader || distance(leader->getCurPosition(), FightManager::_player->getCurPosition()) > kLeaderReach) {
        return false;
    }
    const Vec3 behind = leader->getCurPosition() - kBehindLeader * leader->GetForward();
    if (distance(getCurPosition(), behind) <= kAtLeader) return false;
    pskid = 0;
    wayIdx = 0;
    way = {behind};
    isWaying = true;
    return true;
}

void MonsterObject::setWay(const std::vector<Vec3>& points, float time) {
    std::vector<Vec3> ground;
    ground.reserve(points.size());
    for (const Vec3& point : points) ground.push_back(SceneProxy::PickTerrainPos(point));
    if (const Handle<Node> body = bodyOf(*this); body && !ground.empty()) {
        auto line = std::make_shared<Polyline>(std::move(ground));
        // The tween runs over many frames, in which the monster may be pooled and used again. The
        // life link lets the old route neither move the new life nor complete for it.
        const LifeLink<MonsterObject> life = *this;
        tweens()
            .start(this, time,
                   [body, line, life](float share) {
                       if (body && life.ofLife()) body->setPosition(line->pointAt(share));
                   })
            .ease(Ease::Linear)
            .onComplete(this, [life] {
                if (MonsterObject* same = life.ofLife()) same->moveComplete();
            });
    }
    playAnimation(S::Walk);
    isWaying = true;
}

float MonsterObject::GetCurSpeed() const {
    return (static_cast<float>(getAttValue(kSpeed)) + runAwaySpeed) / 100;
}

bool MonsterObject::canwalk() {
    return getAttValue(kSpeed) > 0;
}

Vec3 MonsterObject::GetRota() {
    const Handle<Node> body = bodyOf(*this);
    return body ? body->localEulerAngles() : kZero;
}

// Takes a monster that ran away out of the fight without going through setDead. The spawns come
// first because they appear at its position.
void MonsterObject::rapidDead() {
    isDead = true;
    bringDeathSpawns();
    ResetSummon();
    leaveTheWave();
    FightManager::RemoveObject(this);
}

void MonsterObject::bringDeathSpawns() {
    if (!dmonster2 || dmonster2.size() < 2) return;
    const Vec3 here = getCurPosition();
    for (const auto& entry : dmonster2.rows()) {
        // With transp set the spawn also gets this position as its parameter; otherwise the
        // parameter is empty.
        const Value param = entry.transp != 0 ? Value(here) : Value();
        MonsterManager::CreateMonsterBycfg(this, &entry, 0, false, here, param, nullptr, true);
    }
    NotificationIDsMgr::send(NotificationIDs::ID_ShowNextWave, GlobalConfigManager::getContent("zombie_1"));
}

void MonsterObject::PopPanel() {
    // The exchange sets the flag and returns its old value, so a second call changes nothing and
    // the panel opens once.
    if (std::exchange(box().isPop, true)) return;
    DelayRemove({});
    FightManager::WaveNode(FightManager::kNodeKong1);
    PanelMgr::ShowPanel("DFightKongTouPanel", sumParam);
}

// Keeps the pick-up it has found, so later calls only walk on. If none can be had the state moves
// to kCarrying, which ends the search.
void MonsterObject::onSearchPick() {
    if (!PickObject) {
        PickObject = PickUpManager::getPick();
        if (!PickObject) {
            searstate = kCarrying;
            return;
        }
    }
    playAnimation(S::Walk);
    Translate();
}

void MonsterObject::onAttackStatr() {
    FightObject::onAttackStatr();
    bindPick();
}

void MonsterObject::bindPick() {
    const Handle<Node> mount = GetObjectPendant(BodyPoint::PickUpMiddle);
    if (!mount || !PickObject || !PickObject->baseObject) return;
    // The parent has to be set first, since the zero rotation and position below are relative to
    // it.
    PickObject->baseObject->setParent(mount, Keep::Local);
    PickObject->baseObject->setLocalRotation(kNoRotation);
    PickObject->baseObject->setLocalPosition(kZero);
    if (PickObject->loadObject) UObjectHelper::Normalize(PickObject->loadObject);
    isbindpick = true;
}

void MonsterObject::beginAttack() {
    searstate = kCarrying;
}

void MonsterObject::CrabMoveComplete() {
    crab().CarbCanMove = false;
    playAnimation(S::Idle);
}

// Lets go of the reference only; the object's node and its parent aren't touched here.
void MonsterObject::removePick() {
    if (!PickObject) return;
    PickObject = nullptr;
    isbindpick = false;
}

// The target may have gone while the cage was loading, and the cage is then destroyed again.
// Otherwise it stands at the target's x and z but at this monster's height, and the arrest ends 2
// seconds later.
void MonsterObject::onloadCages(Handle<Node> obj, const Value& /*data*/) {
    Cages = obj;
    const Ref<MonsterObject>& target = FightManager::ArrestMonster;
    if (!target || target->isDisposed) {
        UObjectHelper::Destroy2(Cages);
        Cages = nullptr;
        return;
    }
    if (!Cages) return;
    const Vec3 at = target->getCurPosition();
    Cages->setPosition({at.x, getCurPosition().y, at.z});
    timers().after(kCageSeconds, this, &MonsterObject::endArrestCaged);
}

void MonsterObject::endArrestCaged() {
    FightManager::EndArrest();
    if (isDisposed) return;
    UObjectHelper::Destroy2(Cages);
    Cages = nullptr;
}

// Without a body at this point no line is set up, and onUpdate relies on _lineRenderer from here
// before it draws.
void MonsterObject::NavMeshLine::onStarted() {
    if (!Monster || !Monster->animatorComponent) return;
    const Handle<Node> body = Monster->animatorComponent->TargetAnimatorObject();
    if (!body) return;
    _lineRenderer = &body->findOrAddComponent<Line>();
    _lineRenderer->startWidth = _lineRenderer->endWidth = kLineWidth;
}

void MonsterObject::NavMeshLine::onUpdate() {
    if (!Monster || !Monster->navMeshAgent || !_lineRenderer) return;
    // The corners are copied anew with each update, so the line follows when the agent's path
    // changes.
    _lineRenderer->points = Monster->navMeshAgent->corners();
}

}  // namespace GameWorld::GameScripts::GameObjects
