// Where a monster goes, which way it faces, and the path agent and scripted move that take it there.
#include "fight/actors/PickUpObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/SceneProxy.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Crab.h"
#include "platform/navigation/NavigationAgent.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

// Resource ids whose models were built facing backwards.
constexpr int kResourceBackwardsA = 3;
constexpr int kResourceBackwardsB = 4;

constexpr float kAimAboveTarget = 2;

}  // namespace

// The order of the tests is the priority: the kind's own rule beats everything, then forced moves,
// then the pick-up, then the attack target. This is more than a read, as it can finish a waypoint
// route or occupy a stand point.
Vec3 MonsterObject::getTargetpos() {
    if (const auto step = kindRulesOf(monsterTYpe).targetPos) return step(*this);
    if (repeling) return RepelPos;
    if (isOpenElude(EEludeMode::dodge)) return dogePos;
    if (isWaying) {
        if (wayIdx < countOf(way)) return way[wayIdx];
        // Past the last waypoint the route is completed, and this one call answers `kZero`; a real
        // target comes from a later call.
        moveComplete();
        return kZero;
    }
    if (isRunAway) return runAwayPos;
    if (IsTransing) return transTarget;
    if (const std::optional<Vec3> own = kindMoveTarget()) return *own;
    // An item not yet bound is followed through its live object, or through its stored position
    // while it has none.
    if (PickObject && !isbindpick) {
        return PickObject->baseObject ? PickObject->baseObject->position() : PickObject->position;
    }
    return attackTargetPoint();
}

// An empty result lets `getTargetpos` go on to its later choices.
std::optional<Vec3> MonsterObject::kindMoveTarget() const {
    if (const auto step = behaviourOf(aiType).moveTarget) return step(*this);
    return std::nullopt;
}

// The attack target, or a stand point around it once the monster is close enough to want one.
Vec3 MonsterObject::attackTargetPoint() {
    const Ref<BaseObject> target = getAtttarget();
    const Handle<Node> targetTrans = getgetAtttargetTrans();
    const Vec3 aim = targetTrans ? targetTrans->position() + kUp * kAimAboveTarget : kZero;
    auto* actor = dynamic_cast<FightObject*>(target.get());
    if (!actor) return aim;

    // A stand point is kept as long as its owner lives, so the monster does not switch between
    // points while it walks.
    const bool holdsLivePoint = PathPoint && PathPoint->owner && !PathPoint->owner->isDead;
    if (!holdsLivePoint) {
        // Both points are put at the monster's height, so only the ground distance counts: a
        // target 4 ahead and 3 higher is 4 away, not 5. A `pathp` of 0 never asks for a stand
        // point.
        const Vec3 level{aim.x, getCurPosition().y, aim.z};
        const float reach = MonsterCfg ? MonsterCfg->pathp : 0;
        if (distance(level, getCurPosition()) < reach) PathPoint = actor->GetPath(getCurPosition());
    }
    // Tested again because `GetPath` may have given nothing, or an old point with a dead owner may
    // remain while the target is out of reach.
    if (!PathPoint || !PathPoint->owner || PathPoint->owner->isDead) return aim;
    PathPoint->occ = true;
    PathPoint->occOwner = this;
    return PathPoint->GetPos();
}

// Set-up passes `isinit` to turn the monster even when it can path or its behaviour turns only
// then. Forced moves and kinds that never turn are still left alone.
void MonsterObject::updateRotation(bool isinit) {
    if (repeling || isOpenElude(EEludeMode::dodge) || IsTransing || crab().throw_outed) return;
    if (!isinit && CanPath()) return;
    if (!isinit && behaviourOf(aiType).turnsOnlyAtSetUp) return;
    if (kindRulesOf(monsterTYpe).neverTurns) return;

    Vec3 target;
    // With `pskid` above 0 the monster faces its target's body instead of its move target, which
    // may be a stand point off to the side.
    const Ref<BaseObject> attackTarget = pskid > 0 ? getAtttarget() : nullptr;
    if (auto* actor = dynamic_cast<FightObject*>(attackTarget.get())) {
        target = actor->getCurPosition();
    } else {
        target = getTargetpos();
    }
    // The target is brought to the monster's own height so that it turns about the upright axis
    // and does not tilt.
    moveTargetPos = {target.x, getCurPosition().y, target.z};

    const Handle<Node> body = animatorComponent ? animatorComponent->targetAnimatorTrans : nullptr;
    if (!body) {
        if (loadObject) loadObject->lookAt(moveTargetPos);
        return;
    }
    body->lookAt(moveTargetPos);
    // The half turn must follow `lookAt`, which sets the facing afresh each time; that way the
    // turns do not add up.
    if (objectResid == kResourceBackwardsA || objectResid == kResourceBackwardsB) body->rotate({0, 180, 0});
}

// False whenever something other than the agent decides the movement. In `Walk2` the monster must
// also be on the ground.
bool MonsterObject::CanPath() {
    if (repeling || isOpenElude(EEludeMode::dodge) || isRunAway || isWaying || IsTransing) return false;
    if (!navMeshAgent || !navMeshAgent->isOnMesh()) return false;
    if (anistate == static_cast<int>(EAnimatorState::Walk2)) return isGround();
    return true;
}

// Uses the agent already linked, else one found in the model, else adds one. Repeated calls only
// enable it again, which undoes the switch-off in `ClearAIPath`.
void MonsterObject::InitAIPath() {
    if (!navMeshAgent && baseObject) navMeshAgent = baseObject->findComponentInChildren<NavigationAgent>(Search::All);
    if (!navMeshAgent) {
        const Handle<Node> model = animatorComponent && animatorComponent->targetAnimatorTrans
                                       ? animatorComponent->targetAnimatorTrans
                                       : loadObject;
        if (!model) return;
        // Only an agent added here takes its size from the table, so `MonsterCfg` must be set by
        // then; an agent found in the model keeps its own values.
        NavigationAgent& agent = model->addComponent<NavigationAgent>();
        agent.speed = 0;
        agent.radius = MonsterCfg->radius;
        agent.height = MonsterCfg->height;
        agent.avoidance = MonsterCfg->pathqual;
        navMeshAgent = agent;
    }
    if (!navMeshAgent->isEnabled()) navMeshAgent->setEnabled(true);
}

void MonsterObject::ClearAIPath() {
    if (navMeshAgent) {
        // The destination is reset while the agent is still enabled, and only when it stands on
        // the mesh.
        if (navMeshAgent->isOnMesh()) navMeshAgent->setDestination(kZero);
        navMeshAgent->setEnabled(false);
    }
    if (PathPoint) {
        // The point is released before the link is dropped; otherwise it would stay marked as
        // occupied by a monster that no longer uses it.
        PathPoint->occ = false;
        PathPoint->occOwner = nullptr;
        PathPoint = nullptr;
    }
}

void MonsterObject::InitTrans() {
    IsTransing = false;
    if (!chaptercfg || chaptercfg->transp == 0) return;
    // The spawn position becomes the destination, so it has to be saved before the starting point
    // overwrites it. The move itself does not begin until `SetTrans(true)`.
    transTarget = position;
    TransSpeed = chaptercfg->transp;
    // The summoner passes the point that the move starts from.
    if (const Vec3* from = sumParam.tryAs<Vec3>()) position = *from;
}

void MonsterObject::SetTrans(bool b) {
    // A call that changes nothing returns here, so `SetTrans(false)` before the move begins keeps
    // the speed and target that `InitTrans` prepared.
    if (b == IsTransing) return;
    IsTransing = b;
    if (b) return;
    TransSpeed = 0;
    transTarget = kZero;
}

}  // namespace GameWorld::GameScripts::GameObjects
