/*
 * Detects when a dropped boomer comes to rest on the ground or on a car, and then stops its
 * physics. `CheckBoomerGround` casts short rays downward until `SetPhysicsOff` sets
 * `bCheckGround`, which ends the tests.
 */
#include "frame/helpers/LayerHelper.h"
#include "frame/sound/SoundManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Boomer.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Node.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr float kTiltLimit = 85;
constexpr float kTiltedRay = 0.55f;
constexpr float kCarRay = 0.1f;
constexpr const char* kCarTag = "Car";

}  // namespace

void MonsterObject::CheckBoomerGround() {
    if (aiType != AiType::Boomer || boomer().bCheckGround || !baseObject) return;
    const Vec3 angles = baseObject->eulerAngles();
    if (std::abs(angles.x) > kTiltLimit || std::abs(angles.y) > kTiltLimit || std::abs(angles.z) > kTiltLimit) {
        // A body tipped over past the limit on any axis is tested with a ray of 0.55 instead of
        // 0.2; the longer ray stays for later calls.
        boomer().fScale = kTiltedRay;
    }
    const Vec3 at = getCurPosition();
    if (raycast(at, -kUp, boomer().fScale, LayerHelper::Ground)) {
        SetPhysicsOff();
        return;
    }
    const RaycastHit hit = raycast(at, -kUp, kCarRay, LayerHelper::Enemy);
    // The tag sits on the first child of the node that was hit, so the child count is checked
    // first. Only this landing plays the `kf` sound.
    if (hit && hit.node && hit.node->childCount() > 0 && hit.node->child(0).tag() == kCarTag) {
        SetPhysicsOff();
        if (MonsterCfg && !MonsterCfg->kf.empty()) SoundManager::play(MonsterCfg->kf);
    }
}

void MonsterObject::SetPhysicsOff() {
    // Set even when there is no body to stop, so that the landing is handled once.
    boomer().bCheckGround = true;
    if (baseObject) {
        if (const Handle<RigidBody> body = baseObject->findComponent<RigidBody>()) body->setKinematic(true);
    }
    setLayer(LayerHelper::Idx_Enemy);
}

BoomerState& MonsterObject::boomer() {
    return state<BoomerState>();
}

const BoomerState& MonsterObject::boomer() const {
    return state<BoomerState>();
}

}  // namespace GameWorld::GameScripts::GameObjects
