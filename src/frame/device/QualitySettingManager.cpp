/*
 * Cuts rendering work by hiding monster shadows, narrowing what water mirrors and shortening the
 * view in crowded fights. The first two are applied by `setQuality` to the current scene's
 * objects; the view follows the monster count through `checkClipFar`, with `isOPenClipFar`
 * recording which distance is in force.
 */
#include "frame/device/QualitySettingManager.h"

#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/SceneProxy.h"
#include "platform/animation/VirtualCamera.h"
#include "platform/render/Water.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr int kMostUncrowdedMonsters = 6;

void setFarClip(float distance) {
    CloseUpManager::Camera1Virtual->lens.farClip = distance;
    CloseUpManager::Camera2Virtual->lens.farClip = distance;
}

}  // namespace

void QualitySettingManager::setQuality() {
    closeShadow();
    setReflect();
}

void QualitySettingManager::closeShadow() {
    if (const Handle<SceneRoot> root = SceneProxy::getCurSceneRoot()) monsterObje = root->MonsterShadow;
    if (monsterObje) monsterObje->setActive(false);
}

void QualitySettingManager::setReflect() {
    if (const Handle<SceneRoot> root = SceneProxy::getCurSceneRoot()) waterObje = root->WaterObject;
    if (waterObje) waterCom = waterObje->findComponent<Water>();
    // Not every scene has water.
    if (!waterCom) return;
    const LayerMask reflectAndRefractLayers = Layers::maskOfNames("Enemy Logic Dead Pendant Reflect Occ");
    waterCom->reflectionLayers = reflectAndRefractLayers;
    waterCom->refractionLayers = reflectAndRefractLayers;
}

void QualitySettingManager::checkClipFar() {
    const int monsters = FightManager::CurMonsterNum();
    // Counts from 1 to 6 change nothing, which keeps the view from flickering: 7 monsters shorten
    // it, a drop to 3 leaves it short, and 0 restores it.
    if (monsters > kMostUncrowdedMonsters) openClipFar();
    if (monsters < 1) closeClipFar();
}

void QualitySettingManager::openClipFar() {
    if (std::exchange(isOPenClipFar, true)) return;
    // Zero means not saved yet. It must be read before the next line overwrites it, and the first
    // camera's distance later serves for both.
    if (oldClipFar == 0) oldClipFar = CloseUpManager::Camera1Virtual->lens.farClip;
    setFarClip(clipFar);
}

void QualitySettingManager::closeClipFar() {
    if (std::exchange(isOPenClipFar, false)) setFarClip(oldClipFar);
}

}  // namespace GameWorld::GameScripts::Manager
