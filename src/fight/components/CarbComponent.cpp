/*
 * Turns a tap into one short, straight walk over the terrain, then returns to idling. While
 * CarbCanMove is false, onUpdate looks for taps; once pickWalk has fixed direction and duration,
 * stepWalk spends that time frame by frame, and further taps are ignored until it is used up. The
 * tap test is a free function because DairyComponent needs it too.
 */
#include "fight/components/CarbComponent.h"

#include "frame/helpers/LayerHelper.h"
#include "frame/scenes/SceneProxy.h"
#include "meta/ChapterManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "platform/host/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr float kTapReach = 100;
constexpr float kTurnRate = 2;

}  // namespace

bool tappedOnChapterMap(const Node& target) {
    for (const Touch& touch : input().touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        if (!ChapterManager::isTouchScene() || !ChapterManager::_camera) return false;
        const RaycastHit hit =
            raycast(ChapterManager::_camera->screenPointToRay(touch.position), kTapReach, LayerHelper::Enemy);
        // The first finger that came down in this frame decides; later ones are not tried.
        return hit && (hit.node.get() == &target || hit.node->isUnder(target));
    }
    return false;
}

void CarbComponent::configure(const Element& description) {
    MoveSpeed = description.number("MoveSpeed", MoveSpeed);
    RandDis = description.number("RandDis", RandDis);
}

void CarbComponent::onStarted() {
    StartPos = node().position();
    _animator = node().findComponentInChildren<Animator>(Search::All);
    setState(EAnimatorState::Idle);
}

void CarbComponent::onUpdate() {
    if (!CarbCanMove) {
        if (tappedOnChapterMap(node())) pickWalk();
        return;
    }
    stepWalk();
}

void CarbComponent::pickWalk() {
    passed_time = 0;
    // The offset counts from StartPos, not from the present place, so repeated walks do not drift
    // away.
    RandPos = {rng().real(-RandDis, RandDis), 0, rng().real(-RandDis, RandDis)};
    TargetPos = SceneProxy::PickTerrainPos(StartPos + RandPos);
    CarbCanMove = true;
    setState(EAnimatorState::Walk);
    forward = normalized(TargetPos - node().position());
    // A distance of 2 at speed 2 takes 1 second. Without speed the duration is 0, and the walk
    // ends at its first step.
    total_Time = MoveSpeed > 0 ? glm::distance(node().position(), TargetPos) / MoveSpeed : 0;
}

void CarbComponent::stepWalk() {
    const float frame = clocks().delta();
    // The last step is cut to the time left, so that a long frame does not overshoot: with 0.01
    // left, a frame of 0.03 moves for 0.01.
    const float step = std::min(frame, std::max(0.0f, total_Time - passed_time));
    passed_time += frame;
    node().setPosition(SceneProxy::PickTerrainPos(node().position() + forward * (MoveSpeed * step)));
    if (passed_time >= total_Time) {
        CarbCanMove = false;
        setState(EAnimatorState::Idle);
    }
    if (forward != kZero) {
        const Quat facing = lookRotation(forward, kUp);
        node().setRotation(glm::slerp(node().rotation(), facing, std::min(1.0f, kTurnRate * frame)));
    }
}

void CarbComponent::setState(EAnimatorState state) {
    if (_animator) _animator->setInt("State", static_cast<int>(state));
}

REGISTER_COMPONENT(CarbComponent);

}  // namespace GameWorld::GameScripts::GameObjects
