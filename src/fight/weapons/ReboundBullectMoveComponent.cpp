/*
 * Moves a pooled bullet along a straight line to a point fixed at launch, so later camera movement
 * does not bend its path. Activating the node starts the flight, each update advances it on the
 * fight's scaled time, and arrival deals the damage and hands the node back to the pool. A second
 * component keeps marker nodes placed through the same camera calculation.
 */
#include "fight/weapons/ReboundBullectMoveComponent.h"

#include "fight/actors/FightObject.h"
#include "fight/run/FightManager.h"
#include "frame/Pool.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/SceneProxy.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/Ribbon.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr float kAhead = 2.5f;
constexpr float kSlowDownShare = 0.86f;
constexpr float kTrailWidth = 0.5f;

// A point in front of the camera: `offset` counts along its right, up and forward axes.
Vec3 beforeCamera(Vec3 offset) {
    const Handle<Camera> camera = CameraManager::MainCamera();
    // Without a main camera the aim point is `kZero`, in world space.
    if (!camera) return kZero;
    const Node& eye = camera->node();
    return eye.position() + kAhead * eye.forward() + offset.x * eye.right() + offset.y * eye.up() +
           offset.z * eye.forward();
}

}  // namespace

void ReboundBullectMoveComponent::onEnabled() {
    // Activation during a flight must not restart it, and without an owner there is no target to
    // ask for.
    if (is_walking || !owner) return;
    again_num = 1;
    passed_time = 0;
    speed = speed1;
    const Ref<BaseObject> target = owner->getAtttarget();
    targetobj = target.as<FightObject>().get();
    if (!trailRenderer) trailRenderer = node().findComponentInChildren<Trail>(Search::All);
    if (trailRenderer) {
        trailRenderer->clear();
        trailRenderer->widthMultiplier = kTrailWidth;
    }
    targetpos = beforeCamera(ranpos[rng().below(0, countOf(ranpos))]);
    dis = targetpos - node().position();
    forward = normalized(dis);
    total_time = glm::length(dis) / speed;
    is_walking = true;
}

void ReboundBullectMoveComponent::onUpdate() {
    if (!is_walking) return;
    const float t = clocks().delta() * FightManager::Timerate();
    const float before = passed_time;
    passed_time += t;
    // Only the time left in this leg moves the bullet, so a long frame cannot carry it past the
    // target.
    const float moving = std::min(t, std::max(0.0f, total_time - before));
    node().setPosition(node().position() + forward * (speed * moving));
    // A distance of 100 at speed 50 plans 2 seconds; at 1.72 seconds 86 is covered, and the
    // remaining 14 is replanned at speed 18, about 0.78 seconds. `again_num` lets this happen once
    // per flight, and the check on `total_time` avoids dividing by zero when the bullet starts at
    // its target.
    if (again_num > 0 && total_time > 0 && passed_time / total_time >= kSlowDownShare) {
        speed = speed2;
        passed_time = 0;
        dis = targetpos - node().position();
        total_time = glm::length(dis) / speed;
        --again_num;
    }
    if (passed_time >= total_time) {
        // Cleared before the node is pooled, or `onEnabled` would refuse to start its next flight.
        is_walking = false;
        complete();
    }
}

void ReboundBullectMoveComponent::complete() {
    // If the link no longer yields a target, the damage is dropped but the node is still recycled.
    if (FightObject* target = targetobj.ofLife()) target->onTakeDamage(nullptr, damage, nullptr, nullptr);
    passed_time = 0;
    node().setActive(false);
    SceneProxy::AddObjectToNode(SceneProxy::kRecycleNode, &node());
    Pool::recover(path, Handle<Node>(&node()));
}

void ReboindTestRay::onStarted() {
    for (int i = 0; i < countOf(ranpos); ++i) {
        Node& marker = Node::create(fmt::format("ray_{}", i), &node());
        marker.setLocalScale(Vec3(0.1f));
        objs[i] = marker;
    }
}

void ReboindTestRay::onUpdate() {
    for (int i = 0; i < countOf(ranpos); ++i) {
        // The offsets are applied again each frame because the camera may have moved; a marker
        // whose handle is empty is skipped.
        if (objs[i]) objs[i]->setPosition(beforeCamera(ranpos[i]));
    }
}

REGISTER_COMPONENT(ReboundBullectMoveComponent);
REGISTER_COMPONENT(ReboindTestRay);

}  // namespace GameWorld::GameScripts::GameObjects
