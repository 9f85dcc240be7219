/*
 * Runs two monsters that depend on each other: a crab that wanders about and a carrier that chases
 * it and picks it up. The carrier links its crab in `CarbMonster`, enters itself in the crab's
 * `Pursue`, and claims it through the crab's `IsLock` and `ownerGid`. When the crab goes,
 * `ClearCarbData` tells its pursuers through `BikiniTargetDead`; when the carrier dies,
 * `BikiniDead` frees the crab. Both kinds keep their data in `CrabState`, each in its own half.
 */
#include "data/config/MonsterEntry.h"
#include "fight/actors/PlayerObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/SceneProxy.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Crab.h"
#include "monsters/kinds/KindSteps.h"
#include "monsters/kinds/StrawDance.h"
#include "platform/animation/BoneJiggle.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

/// How close a carrier must come to pick its crab up.
constexpr float kPickUpReach = 0.5f;
constexpr float kFlingForward = 2;
constexpr float kFlingStrength = 10;

float now() {
    return clocks().time();
}

// Accepts null, so the result of a failed lookup can be passed straight in.
bool isLiving(const MonsterObject* monster) {
    return monster && !monster->isDead && !monster->isDisposed;
}

}  // namespace

// ---- The crab.

void MonsterObject::CrabUpdate() {
    // Despite its name, `lastMoveTime` holds the moment when the next move is due.
    if (now() > lastMoveTime) CarbRandPos();
    // A thrown crab leaves the fight once it has landed, but not while a clamp is going on.
    if (crab().throw_outed && isGround() && !FightManager::IsClampIng) FightManager::RemoveObject(this);
}

void MonsterObject::CarbRandPos() {
    // While it is held the due time is not moved on, so `CrabUpdate` asks again at each step and a
    // new point comes as soon as it is let go.
    if (crab().IsLock || !MonsterCfg) return;
    lastMoveTime = now() + rng().real(MonsterCfg->move.valueOr(1), MonsterCfg->move.valueOr(2));
    // The chapter's radius goes before the monster's own; 0 means that the chapter sets none.
    const float radius = chaptercfg && chaptercfg->m_r != 0 ? chaptercfg->m_r : MonsterCfg->m_r;
    // The offset fills a square, not a circle: with a radius of 3 a corner lies about 4.2 away.
    // The centre is `position`, not the place where it stands now, so it does not stray further
    // with each move.
    randPos = Vec3(rng().real(-radius, radius), 0, rng().real(-radius, radius));
    crab().CarbTargetPos = position + randPos;
    crab().CarbCanMove = true;
}

int MonsterObject::GetClampHit() const {
    // As with the radius, a chapter value of 0 falls through to the monster's own.
    if (chaptercfg && chaptercfg->chit != 0) return chaptercfg->chit;
    return MonsterCfg ? MonsterCfg->chit : 0;
}

void MonsterObject::CrabAddPursue(int owerid) {
    // A carrier calls this at each step of its chase; the gid is entered once.
    if (!crab().Pursue.contains(owerid)) crab().Pursue[owerid] = true;
}

// Hangs the crab on a node of `other`: on `target` when one is given, else on the pendant named
// `poit`. A dead holder leaves the crab as it was.
void MonsterObject::CarbBindToOther(FightObject& other, const std::string& poit, Handle<Node> target, Vec3 rot) {
    if (other.isDead) return;
    playAnimation(S::Idle);
    crab().CarbCanMove = false;
    // The lock stops the crab's wandering and keeps other carriers from picking it up.
    crab().IsLock = true;
    ReviseY = false;
    ClearAIPath();
    const Handle<Node> hand = target ? target : other.GetObjectPendant(poit);
    if (!hand || !baseObject) return;
    baseObject->setParent(hand);
    baseObject->setLocalPosition(kZero);
    baseObject->setLocalRotation(rot == kZero ? kNoRotation : fromEuler(rot));
    const Handle<Node> body = animatorComponent ? animatorComponent->TargetAnimatorObject() : loadObject;
    if (body) {
        // The model's own node is reset too; an offset left on it from walking would show the crab
        // beside the hand.
        body->setLocalPosition(kZero);
        body->setLocalRotation(kNoRotation);
    }
}

void MonsterObject::BreakCrabParent() {
    if (!baseObject) return;
    baseObject->setParent(SceneProxy::AddObjectToNode(getObjectTypeString(), nullptr));
    // `CarbRandPos` wanders around `position`, so the centre must follow to where the crab was let
    // go.
    position = baseObject->position();
}

// Lets the crab off its holder. Without `force` it just drops; with it, it is flung away from the
// player's view.
void MonsterObject::ClampEndCrabOut(bool force) {
    BreakCrabParent();
    if (rigidbody) {
        rigidbody->setVelocity(kZero);
        rigidbody->setKinematic(false);
        // A living crab may move only up and down and stays upright, so it drops straight; a dead
        // one tumbles freely.
        rigidbody->freeze = isDead ? Freeze::None : Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation;
    }
    if (!force) return;
    crab().clamDeaded = true;
    const Handle<Camera> camera = CameraManager::MainCamera();
    const Ref<PlayerObject> player = FightManager::_player;
    if (!camera || !player || !player->_root2 || !rigidbody || !baseObject) return;
    const Vec3 eye = camera->screenToWorld(Vec3(rng().real(-0.5f, 0.5f), rng().real(0.0f, 0.5f), 0));
    // The push grows with the distance to a point 2 ahead of the picked view point: a crab 3 away
    // from it gets 3 * 10 = 30.
    rigidbody->addImpulse((eye + kFlingForward * player->_root2->forward() - baseObject->position()) * kFlingStrength);
}

// Runs at death and again at removal; the second time `Pursue` is empty, so no carrier is told
// twice.
void MonsterObject::ClearCarbData() {
    crab().throw_outed = false;
    crab().IsLock = false;
    for (const auto& [gid, pursuing] : crab().Pursue) {
        const Ref<MonsterObject> carrier = FightManager::GetObjectByGid(gid).as<MonsterObject>();
        // The list holds gids, not objects, so a carrier may be gone by now; `isLiving` covers
        // that.
        if (isLiving(carrier.get())) carrier->BikiniTargetDead(objectGid);
    }
    crab().Pursue.clear();
    crab().ownerGid = 0;
}

// ---- The carrier.

void MonsterObject::BikiniUpdate() {
    if (!emergeEnd || !isskillcomplete()) return;
    const MonsterObject* held = crab().CarbMonster.ofLife();
    const bool heldByAnother = held && held->crab().IsLock && held->crab().ownerGid != objectGid;
    // A crab that is missing, dead or claimed by another carrier is given up for the nearest one
    // without an owner. If there is none, the old link stays and the checks below decide.
    if (!held || held->isDead || heldByAnother) {
        const Ref<MonsterObject> nearest = FightManager::GetNearMonster(position);
        if (nearest && nearest->crab().ownerGid < 1) {
            crab().CarbMonster = nearest.get();
        }
        crab().IsPickup = false;
        crab().IsPickIng = false;
    }
    const Ref<MonsterObject> target = crab().CarbMonster.ofLife();
    if (!target || !isLiving(target.get())) return;
    if (!crab().IsPickup && !crab().IsPickIng) {
        // Entered before the pick-up, so that the carrier also hears of a crab that dies during
        // the chase.
        target->CrabAddPursue(objectGid);
        if (distance(getCurPosition(), target->getCurPosition()) < kPickUpReach) {
            crab().BikiniMoveIng = false;
            // Within reach of a crab that something else holds, it stands and waits instead of
            // taking it.
            if (!target->crab().IsLock) {
                isskillcomplete(false);
                BikiniMoveComplete();
            }
        } else {
            crab().BikiniMoveIng = true;
        }
        return;
    }
    crab().BikiniMoveIng = false;
}

void MonsterObject::BikiniMoveComplete() {
    const Ref<MonsterObject> target = crab().CarbMonster.ofLife();
    if (target && isLiving(target.get())) {
        // Claimed as the clip starts, not as it ends: other carriers see the lock and the foreign
        // `ownerGid` in their next update and look elsewhere.
        target->crab().IsLock = true;
        target->crab().ownerGid = objectGid;
    }
    crab().IsPickIng = true;
    playAnimation(S::Attack_start2);
}

void MonsterObject::BikiniTargetDead(int gid) {
    // A carrier that changed its mind is still listed with its former crab, whose death must not
    // break off the new chase.
    if (crab().CarbMonster.gid() != gid) return;
    crab().IsPickup = false;
    crab().IsPickIng = false;
    crab().CarbMonster = {};
    playAnimation(S::Idle);
    crab().BikiniMoveIng = false;
    // During a dance the attack and skill flags are left as they are.
    if (!dance().DanceIng) {
        canAttack(true);
        isskillcomplete(true);
    }
}

// Drops the crab without a fling and unlocks it, so that it can wander and be picked up again.
void MonsterObject::BikiniDead() {
    const Ref<MonsterObject> target = crab().CarbMonster.ofLife();
    if (!target || !isLiving(target.get())) return;
    target->ClampEndCrabOut(false);
    target->crab().IsLock = false;
    // The claim is cleared only if it is this carrier's own; another one's stays.
    if (target->crab().ownerGid == objectGid) target->crab().ownerGid = 0;
}

bool MonsterObject::CarbIsValid() const {
    const MonsterObject* target = crab().CarbMonster.ofLife();
    return target && isLiving(target);
}

bool MonsterObject::BikiniCanPlaySkill(int skill) const {
    constexpr int kThrow = 124;
    // Only the throw depends on the crab: it needs one that has not been thrown yet.
    if (skill != kThrow) return true;
    const MonsterObject* target = crab().CarbMonster.ofLife();
    return target && !target->crab().throw_outed;
}

Behaviour crabBehaviour() {
    return {
        .setUp = [](MonsterObject& m) { m.crab().clamDeaded = false; },
        // Its claws keep still until it clamps, and its body until it moves.
        .findParts =
            [](MonsterObject& m) {
                if (!m.animatorComponent || !m.animatorComponent->targetAnimatorTrans) return;
                m.crab().physicalBoneManager = m.loadObject->findComponentInChildren<BoneJiggle>(Search::All);
                if (m.crab().physicalBoneManager) m.crab().physicalBoneManager->setEnabled(false);
                if (m.rigidbody) m.rigidbody->freeze = Freeze::All;
            },
        .update = [](MonsterObject& m) { m.CrabUpdate(); },
        .ownMove = [](MonsterObject& m) { KindSteps::walkWhile(m, m.crab().CarbCanMove); },
        .moveTarget = [](const MonsterObject& m) -> std::optional<Vec3> { return m.crab().CarbTargetPos; },
        .arrive = [](MonsterObject& m) { m.CrabMoveComplete(); },
        .hit = [](MonsterObject& m) { m.CarbRandPos(); },
        .clearAtDeath = [](MonsterObject& m) { m.ClearCarbData(); },
        .clearAtRemoval = [](MonsterObject& m) { m.ClearCarbData(); },
    };
}

Behaviour bikiniBehaviour() {
    return {
        .update = [](MonsterObject& m) { m.BikiniUpdate(); },
        .ownMove = [](MonsterObject& m) { KindSteps::walkWhile(m, m.crab().BikiniMoveIng && m.isskillcomplete()); },
        .walkToTarget = [](MonsterObject& m) -> std::optional<bool> {
            const Ref<MonsterObject> held = m.crab().CarbMonster.get();
            // It walks while it is after a crab or has no living one. With a crab in hand it
            // stands still, yet the answer is true, so the AI step goes on.
            if (m.crab().BikiniMoveIng || !held || held->isDead) {
                m.playAnimation(EAnimatorState::Walk);
                m.isMove = true;
            }
            return true;
        },
        // It heads for its crab until it holds it.
        .moveTarget = [](const MonsterObject& m) -> std::optional<Vec3> {
            const MonsterObject* held = m.crab().CarbMonster.get();
            // A thrown or dead crab is no goal any more, and the walk goes back to the plain
            // target.
            if (held && !m.crab().IsPickup && !held->crab().throw_outed && !held->isDead) {
                return held->getCurPosition();
            }
            return std::nullopt;
        },
        .attackStart = [](MonsterObject& m, int, const IntList&) { return m.BikiniSkill(); },
        .hpSkill = [](MonsterObject& m, int row) { m.StrawDanceBoss(row); },
        .animationEnd =
            [](MonsterObject& m, EAnimatorState state) {
                // This clip is the pick-up started by `BikiniMoveComplete`; its end leads to
                // `BikiniAttack`.
                if (state != EAnimatorState::Attack_start2) return false;
                m.BikiniAttack();
                return true;
            },
        .death = [](MonsterObject& m) { m.BikiniDead(); },
        .clearAtDeath = [](MonsterObject& m) { m.ClearnStraw(); },
        .clearAtRemoval = [](MonsterObject& m) { m.ClearnStraw(); },
    };
}

CrabState& MonsterObject::crab() {
    return state<CrabState>();
}

const CrabState& MonsterObject::crab() const {
    return state<CrabState>();
}

}  // namespace GameWorld::GameScripts::GameObjects
