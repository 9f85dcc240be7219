/*
 * Throws a monster along a parabola and settles what happens when it lands. `InitParab` chooses
 * the landing point and takes the body from physics and navigation, `ParabRun` keeps it at the
 * grip until `SetParabPlay` releases it, and then moves it along the path. At the end a crab goes
 * on to `CrabFlyComplete`, while other monsters get physics and navigation back. The steps share
 * the `ArcFlight` state, which `ClearParab` resets when a flight is dropped; the rest handles the
 * pair held by a boss and temporary parents.
 */
#include "fight/actors/PlayerObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillComponent.h"
#include "frame/scenes/SceneProxy.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/ArcFlight.h"
#include "monsters/kinds/Crab.h"
#include "platform/animation/BoneJiggle.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

constexpr float kGravity = -9.8f;
constexpr float kAboveTerrain = 0.3f;
/// The hit-point head of a clamping crab sits this much lower, over the player's hand.
constexpr float kClampHeadDrop = 0.2f;
constexpr const char* kCrabHand = "LeftHand_Crab";

// A table height of 0 counts as not given and becomes 1.
float arcHeight(const SkillCfg::C_s_cfg& skill) {
    return skill.para_h == 0 ? 1.0f : skill.para_h;
}

void setNavigation(NavigationAgent* agent, bool enabled) {
    if (agent && agent->isEnabled() != enabled) agent->setEnabled(enabled);
}

}  // namespace

// A `targetpos` of `kZero` asks for a landing point worked out from the skill, so the origin
// itself cannot be requested. A fight target is needed even when the point is given.
void MonsterObject::InitParab(int skill, Handle<Node> target, Vec3 targetpos) {
    arc()._skillcfg = SkillComponent::getCurSkillCfg(skill);
    const Ref<BaseObject> attackTarget = getAtttarget();
    const Vec3 targetPoint = getTargetpos();
    if (!attackTarget || !attackTarget.as<FightObject>()) return;
    if (!arc()._skillcfg && targetpos == kZero) return;
    arc().TargetGrip = target;

    Vec3 landing = targetpos;
    if (landing == kZero) {
        const Vec3 grip = target ? target->position() : position;
        // Points from the target back towards the thrower, so the monster lands short of the
        // target. The height is dropped after normalizing and the rest is not stretched again: a
        // direction of (0, 0.6, 0.8) with a gap of 5 lands 4 away.
        const Vec3 away = normalized(grip - targetPoint);
        const Vec3 flat(away.x, 0, away.z);
        const FloatList& gap = arc()._skillcfg->gap;
        landing = targetPoint + gap.valueOr(1) * flat;
        const float spread = gap.valueOr(2);
        // The cross product with up is the sideways direction, so the spread moves the landing
        // point left or right of the line of the throw.
        landing += cross(flat, kUp) * rng().real(-spread, spread);
        // The ground height is taken last, because the sideways shift can move the point over
        // higher or lower terrain.
        landing = SceneProxy::PickTerrainPos(landing) + kUp * kAboveTerrain;
    }
    arc().ParabTarget = landing;

    const float height = arc()._skillcfg ? arcHeight(*arc()._skillcfg) : 1.0f;
    if (arc().Parab) {
        arc().Parab->Init(position, landing, height, kGravity);
    } else {
        arc().Parab.emplace(position, landing, height, kGravity);
    }
    arc().Parab->isClampStartEnd = true;
    arc().isParab = true;
    // Prepared but not flying: in this state `ParabRun` follows the grip.
    arc().isParabRun = false;
    // Physics and the agent would otherwise move the body against the positions that the arc sets.
    if (rigidbody) rigidbody->setKinematic(true);
    setNavigation(navMeshAgent.get(), false);
}

void MonsterObject::SetParabPlay() {
    if (isDead || !arc()._skillcfg) return;
    // The hand has moved since `InitParab`, so the arc is laid again from where the monster is
    // now; the landing point stays the same.
    if (baseObject) position = baseObject->position();
    if (arc().Parab) {
        arc().Parab->Init(position, arc().ParabTarget, arcHeight(*arc()._skillcfg), kGravity);
    } else {
        arc().Parab.emplace(position, arc().ParabTarget, arcHeight(*arc()._skillcfg), kGravity);
    }
    arc().Parab->isClampStartEnd = true;
    arc().isParabRun = true;
    if (aiType != AiType::Watermelon) playAnimation(S::Falling);
}

void MonsterObject::ParabRun() {
    if (!arc().isParabRun) {
        // Until the release the monster is carried along with the grip, and `position` is kept
        // equal to the body's.
        if (arc().TargetGrip && baseObject) {
            baseObject->setPosition(arc().TargetGrip->position());
            position = baseObject->position();
        }
        return;
    }
    if (!arc().Parab || !arc()._skillcfg) return;
    ParabolaPath& path = *arc().Parab;
    // The skill's `s` and the fight's time rate both scale the flight: a step of 0.02 s with `s`
    // 1.5 at rate 2 advances the path by 0.06.
    path.setTime(path.time() + clocks().delta() * arc()._skillcfg->s * FightManager::Timerate());
    if (baseObject) baseObject->setPosition(path.position());
    position = path.position();
    // Repeated on each step in case the body was made dynamic again after `InitParab`.
    if (rigidbody && !rigidbody->isKinematic()) rigidbody->setKinematic(true);
    if (path.time() < path.totalTime()) return;

    // The flags fall before the landing handlers run, so a handler that prepares a new arc does
    // not have it wiped here.
    arc().isParab = false;
    arc().isParabRun = false;
    // A crab is to cling to the player's hand, so it leaves before physics and navigation are
    // switched on again.
    if (aiType == AiType::Crab) {
        CrabFlyComplete();
        return;
    }
    if (rigidbody) rigidbody->setKinematic(false);
    setNavigation(navMeshAgent.get(), true);
    if (aiType == AiType::Watermelon) WamelonMoveComplete(true);
}

void MonsterObject::CrabFlyComplete() {
    if (FightManager::IsClampIng) {
        // One crab holds the hand at a time: the newcomer gives its strength to the one already there.
        isDead = true;
        FightManager::RemoveObject(this);
        if (const Ref<MonsterObject> holder = FightManager::TargetCrab) {
            FightManager::ClampPlayer(holder);
            // The holder is healed in full: at 40 of 100 hit points it goes back to 100, and its
            // panel is refreshed to show it.
            holder->_hp = holder->maxhp;
            if (holder->_headPanel) holder->_headPanel->updateData(true);
        }
        if (_headPanel) _headPanel->showBloodPro(true);
        return;
    }
    const Ref<PlayerObject> player = FightManager::_player;
    if (!player) return;
    // The crab is fastened to the hand before it is announced as the one that clamps the player.
    CarbBindToOther(*player, kCrabHand, nullptr, kZero);
    playAnimation(FightManager::IsWaggle ? S::Attack_loop : S::Attack_loop2);
    if (crab().physicalBoneManager) crab().physicalBoneManager->setEnabled(true);
    FightManager::ClampPlayer(this);
    if (_headPanel) {
        _headPanel->addoff = Vec3(0, -kClampHeadDrop, 0);
        _headPanel->showBloodPro(true);
    }
}

void MonsterObject::ClearParab() {
    // Only the arc made the body kinematic; a monster that is kinematic by make (a helicopter) stays so, or its next
    // life from the pool would fall.
    const bool inArc = arc().isParab;
    // The flag had to be read above because it is cleared here. After a finished flight it is
    // already false, so the body is left as it is.
    arc().isParab = false;
    arc().isParabRun = false;
    arc().Parab.reset();
    arc().TargetGrip = nullptr;
    if (inArc && rigidbody && rigidbody->isKinematic()) rigidbody->setKinematic(false);
}

void MonsterObject::ClearSpawnMonster() {
    // The two held at the side mounts go with their boss, silently.
    for (LifeLink<MonsterObject>* held : {&arc().lm, &arc().rm}) {
        // One that has already died is not killed again, but its link is emptied all the same.
        if (const Ref<MonsterObject> monster = held->ofLife(); monster && !monster->isDead) monster->setDead(nullptr);
        *held = {};
    }
    arc().leftmonster = nullptr;
    arc().rightmonster = nullptr;
}

void MonsterObject::SetParent(Handle<Node> parent) {
    if (!baseObject) return;
    // Only one parent is remembered, so call `ResetParent` before setting another; otherwise the
    // first temporary parent replaces the original one.
    arc()._parent = baseObject->parent();
    baseObject->setParent(parent);
}

void MonsterObject::ResetParent() {
    // The saved parent is kept after the return, and a repeated call stops here because the shell
    // is already under it.
    if (!baseObject || !arc()._parent || baseObject->parent() == arc()._parent) return;
    baseObject->setParent(arc()._parent);
}

ArcFlight& MonsterObject::arc() {
    return state<ArcFlight>();
}

const ArcFlight& MonsterObject::arc() const {
    return state<ArcFlight>();
}

}  // namespace GameWorld::GameScripts::GameObjects
