#include "frame/input/InputHandler.h"

#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/scenes/CameraManager.h"
#include "meta/ChapterManager.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"
#include "platform/ui/Graph.h"
#include "platform/ui/Root.h"

namespace GameWorld::IOManager {
namespace {

constexpr float kReach = 200;

const char* const kFightTouch = "fight_touch";

bool marksFightTouch(const ui::Object& object) {
    return object._key == Value(kFightTouch) || object._obj == Value(kFightTouch);
}

/// Empty when there is no map, or the touch is on something above it.
Handle<Camera> touchedMapCamera() {
    return ChapterManager::_camera && ChapterManager::isTouchScene() ? ChapterManager::_camera : nullptr;
}

}  // namespace

void InputHandler::Initialize() {
    if (std::exchange(ms_Initialized, true)) return;
    InputManager::Down.add(&InputHandler::onDown);
    InputManager::Up.add(&InputHandler::onUp);
}

void InputHandler::Shutdown() {
    ms_Initialized = false;
    InputManager::Destory();
}

// The fight view's touch area is a graph named "touch" that carries the mark, on itself or on its owner.
bool InputHandler::isFightTouch() {
    const Handle<ui::Object> target = ui::root().touchTarget();
    if (!target) return true;
    if (target->name() != "touch" || !target.as<ui::Graph>()) return false;
    const Handle<ui::Component> parent = target->parent();
    return marksFightTouch(*target) || (parent && marksFightTouch(*parent));
}

Handle<Camera> InputHandler::touchedCamera() {
    if (!FightManager::isFighting) return touchedMapCamera();
    // The HUD's touch area covers the whole view and stands for the world beneath it.
    return ui::root().isTouchOnUi() && !isFightTouch() ? nullptr : CameraManager::MainCamera();
}

RaycastHit InputHandler::hitUnder(const InputData& record, const Camera& camera) {
    const LayerMask moveableMask = LayerHelper::Item | LayerHelper::UIModel;
    // In a fight a tap also picks a monster, as the previews of a deployment are, or the ground.
    const LayerMask mask =
        FightManager::isFighting ? moveableMask | LayerHelper::Enemy | LayerHelper::Ground : moveableMask;
    return raycast(camera.screenPointToRay(Vec2(record.Current)), kReach, mask);
}

void InputHandler::onDown(const InputManager::Records& records) {
    const bool isFighting = FightManager::isFighting;
    const Handle<Camera> camera = touchedCamera();
    if (!camera) return;
    m_downId = 0;
    for (const InputData& record : records) {
        const RaycastHit hit = hitUnder(record, *camera);
        if (!hit) continue;
        if (isFighting) {
            GunManager::Instance().CallAircraft();
            FightManager::click(hit);
        } else {
            m_downId = hit.node->instanceId();
        }
    }
}

void InputHandler::onUp(const InputManager::Records& records) {
    const Handle<Camera> camera = touchedMapCamera();
    if (!camera) return;
    for (const InputData& record : records) {
        const RaycastHit hit = hitUnder(record, *camera);
        if (hit && hit.node->instanceId() == m_downId) ChapterManager::clickItem(m_downId);
    }
}

}  // namespace GameWorld::IOManager
