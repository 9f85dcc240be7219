/*
 * Replaces one level scene with the next so that the old one has left before the new one starts. A
 * request is stored first and carried out by `ChangeScene`. The new scene becomes `Cur_Scene` at
 * once, but while an old one still has to leave, its `Initialize` waits for that scene's
 * `Uninitialize_Callback`.
 */
#include "frame/scenes/GameWorld.h"

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/run/FightManager.h"
#include "frame/assets/AssetProxy.h"
#include "frame/scenes/CameraManager.h"
#include "platform/core/Lasting.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/Root.h"
#include "screens/lobby/DLoadingPanel.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Scenes {
namespace {

using SceneState = SceneBase::SceneState;

constexpr int kDepthInFront = 1;

}  // namespace

GameWorld& GameWorld::Instance() {
    return lasting<GameWorld>();
}

void GameWorld::StartChangeScene(int chapter, int sceneType, int stage, int maxWave) {
    region_id = chapter;
    scene_type = sceneType;
    level = stage;
    maxwave = maxWave;
    PanelMgr::ShowPanel("DFightLoadingPanel");
}

void GameWorld::ChangeScene() {
    const int chapter = region_id;
    if (!GlobalConfigManager::ChapterCfg2()->cfg.has(chapter)) return;
    PanelMgr::hide("DMainPanel");
    PanelMgr::hideDialogs("DFightLoadingPanel");
    // A stage outside the tables has no level scene to build.
    if (!FightManager::EnterChapter(chapter, level, maxwave)) return;
    // From here on `region_id` is a scene id and no longer a chapter, so a retry has to restore
    // the chapter from `putOffChapter_` first.
    region_id = FightManager::LevelCfg->sid;

    // Relies on the enum's order: the loading states come before GAME, while a scene that is
    // already leaving comes after it and is not put off here.
    if (Cur_Scene && Cur_Scene->CurrSceneState < SceneState::GAME) {
        putOffChapter_ = chapter;
        Cur_Scene->Uninitialize_Callback.add(this, &GameWorld::retryChange);
        Log::warning("等待上一个场景切换完成：{}，{}", Cur_Scene->CurrSceneID, region_id);
        return;
    }
    // The lobby's map looks through its own camera and switches the main one off; the level is seen through it again.
    Camera& eye = *CameraManager::MainCamera();
    eye.node().setActive(true);
    eye.setEnabled(true);
    replaceScene(makeRef<DemoScene>(region_id, "0"));
}

void GameWorld::retryChange() {
    region_id = putOffChapter_;
    ChangeScene();
}

void GameWorld::replaceScene(const Ref<SceneBase>& next) {
    const Ref<SceneBase> previous = std::exchange(Cur_Scene, next);
    AssetProxy::SetLoadingPriority(LoadingPriority::High);
    if (!previous || previous->IsUnloaded()) {
        next->Initialize();
        return;
    }
    previous->DeleteAllObjExceptMainPlayer();
    // The same map again: the old scene leaves without unloading it, and the new one starts play
    // without loading.
    if (previous->CurrSceneID == next->CurrSceneID) {
        next->CurrSceneState = SceneState::PREPARE_ASSET_EXCEPT_SCENE;
        next->Keep_Scene_Res = true;
    }
    // Subscribed before leaving, because with a kept map `UnInitialize` raises the callback before
    // it returns, and the new scene would never start.
    previous->Uninitialize_Callback.add(next.get(), &SceneBase::Initialize);
    previous->UnInitialize(next->Keep_Scene_Res);
}

void GameWorld::destroyLoading() {
    if (!_loading) return;
    _loading->destroy();
    _loading = nullptr;
    ui::root().setDepth(kDepthInFront);
}

}  // namespace GameWorld::GameScripts::Scenes
