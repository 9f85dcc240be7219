/*
 * Takes a dropped item from its loaded model to its removal. onLoadObjectPrefabed places it near
 * the drop point and lets it fall; the first contact fixes it just above the terrain and may start
 * its drop effect. From then on onUpdate hands it to SceneItemDropManager if it lies near the
 * camera. Otherwise a model without an animator is spun, which also happens during the fall.
 * isvalid and isconlli mark how far the item has come.
 */
#include "fight/drops/ItemObject.h"

#include "data/player/Ids.h"
#include "fight/components/ColliderComponent.h"
#include "fight/components/PendantController.h"
#include "fight/drops/SceneItemDropManager.h"
#include "fight/effects/EffectsManager.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/SceneProxy.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/core/Timers.h"
#include "platform/physics/RigidBody.h"

namespace GameWorld::GameScripts::GameObjects {

namespace {

constexpr int kSecondCurrency = 7;
/// It pops out this high above the drop point, and rests this high above the ground.
constexpr float kPopHeight = 0.3f;
constexpr float kRestHeight = 0.2f;
/// Metres round the camera, over the ground, within which a dropped item looms large enough to hide the lane.
constexpr float kNearTheEye = 5;

}  // namespace

std::string ItemObject::getResLoadPath() const {
    // Without item data the object's own resource id names the model.
    const int res = itemData ? itemData->Res : objectResid;
    return resPathCombine(formatText(kModelAddress, res, res));
}

void ItemObject::onLoadObjectPrefabed(Node& model) {
    baseObject->setActive(true);
    baseObject->setPosition(position);
    isvalid = true;
    // Cleared with each load, so that the new model's first contact counts.
    isconlli = false;
    const int id = itemData ? itemData->id : 0;
    // Gold and the second currency are gathered, never aimed at.
    setBaseLayer(id == ItemId::Gold || id == kSecondCurrency ? LayerHelper::Idx_IgnoreItem : LayerHelper::Idx_Item);

    ColliderComponent& contact = model.findOrAddComponent<ColliderComponent>();
    contact.OnCollisionEnterAct = {this, &ItemObject::OnCollisionEnterAct};
    conlli = &contact;

    effectTrans = GetObjectPendant(BodyPoint::Effect);
    // A drop at (10, 0, 5) starts at height 0.3, with x from 9 to 11 and z from 4 to 6, so that
    // several items spread out.
    model.setPosition(position + Vec3(rng().real(-1, 1), kPopHeight, rng().real(-1, 1)));
    ang = model.localEulerAngles();

    ani = model.findComponentInChildren<Animator>(Search::All);
    rigidbody = model.findComponent<RigidBody>();
    if (!rigidbody) rigidbody = &model.addComponent<RigidBody>();
    // It can only fall.
    rigidbody->freeze = Freeze::Rotation | Freeze::PositionX | Freeze::PositionZ;
    rigidbody->setKinematic(false);
    if (ani) ani->setEnabled(true);

    if (const Handle<Node> name = GetObjectPendant(BodyPoint::DisplayName); name && name->isActive()) {
        name->setActive(false);
    }
}

void ItemObject::OnCollisionEnterAct(const Collision& collision) {
    // Only the first contact lands the item; repeats would move it and start over.
    if (isconlli) return;
    if (conlli) conlli->destroy();
    conlli = nullptr;
    isconlli = true;
    // Physics must let go of the body, or it would go on falling from the place set below.
    if (rigidbody) rigidbody->setKinematic(true);
    // A dropEffect of 0 or less means that there is none, and effectplaying keeps it from starting
    // twice.
    if (!effectplaying && itemData && itemData->dropEffect > 0) {
        effectplaying = true;
        EffectsManager::PlayEff(objectGid, itemData->dropEffect, {this, &ItemObject::onDropEffect});
    }
    if (loadObject) loadObject->setPosition(SceneProxy::PickTerrainPos(collision.point) + kUp * kRestHeight);
}

void ItemObject::onDropEffect(EffectObject& effect) {
    // Kept so that refReshObject can reach the effect; onRemove lets go of it.
    effectObjects.push_back(Ref<EffectObject>(&effect));
}

void ItemObject::onUpdate() {
    BaseObject::onUpdate();
    // Zombies die at the player's feet, and what they drop there would fill the view until the wave is over: it flies
    // in as soon as it lands.
    if (isvalid && isconlli && loadObject && isUnderTheEye()) {
        SceneItemDropManager::instance().gatherItem(*this);
        return;
    }
    // Models with an animator are not turned here. The angle grows with frame time, so the speed
    // does not depend on the frame rate.
    if (ani || !loadObject) return;
    ang.y += kSpinSpeed * clocks().delta();
    loadObject->setLocalEulerAngles(ang);
}

bool ItemObject::isUnderTheEye() const {
    const Handle<Camera> camera = CameraManager::MainCamera();
    if (!camera) return false;
    const Vec3 eye = camera->node().position();
    const Vec3 at = loadObject->position();
    // Height is left out: with the camera at (0, 6, 0), an item at (3, 0, 3) is 4.24 away and
    // counts as near, though the full distance is 7.35.
    return glm::distance(Vec2(eye.x, eye.z), Vec2(at.x, at.z)) < kNearTheEye;
}

Handle<Node> ItemObject::GetObjectPendant(const std::string& point, Handle<Node> target) {
    // A given target wins, then the animator's node, the model and at last the shell. The choice
    // matters only until the controller has filled its list, which then answers for any target.
    if (!pendcontroll) pendcontroll = makeRef<PendantController>();
    if (!target && ani) target = &ani->node();
    if (!target) target = loadObject ? loadObject : baseObject;
    return target ? pendcontroll->GetObjectPendant(point, *target) : nullptr;
}

void ItemObject::refReshObject() {
    BaseObject::refReshObject();
    for (const Ref<EffectObject>& effect : effectObjects) {
        // Effects that have ended stay in the list until onRemove, so disposed ones are skipped.
        if (effect && !effect->isDisposed) effect->refReshObject();
    }
}

Vec3 ItemObject::getCurPosition() const {
    // Before the model is there the shell stands in, or else the drop point. An animated model is
    // located by its effect node if it has one, since animation can carry it away from the root.
    if (!loadObject) return baseObject ? baseObject->position() : position;
    if (!ani) return loadObject->position();
    if (effectTrans) return effectTrans->position();
    return ani->node().position();
}

void ItemObject::onRemove() {
    if (rigidbody) rigidbody->setKinematic(true);
    effectplaying = false;
    isvalid = false;
    EffectsManager::Remove(objectGid);
    // No timer may call back into an item that has been removed.
    timers().removeAll(this);
    BaseObject::onRemove();
    effectObjects.clear();
}

}  // namespace GameWorld::GameScripts::GameObjects
