#pragma once

#include "frame/scenes/SceneBase.h"

namespace GameWorld::UI::Panel {
class DLoadingPanel;
}

namespace GameWorld::GameScripts::Scenes {

/// The scene switcher: it holds the current level scene and swaps it for the next.
class GameWorld final : public Tracked {
public:
    static GameWorld& Instance();

    /// Notes the stage and opens the fight loading screen, which calls `ChangeScene` when it is ready.
    void StartChangeScene(int chapter, int sceneType, int stage, int maxWave);
    /// Enters that stage. While the current scene is still loading, it waits until that has left.
    void ChangeScene();

    /// Removes the start-up loading screen, if it is still there.
    void destroyLoading();

    /// Empty outside a stage.
    Ref<SceneBase> Cur_Scene;
    Ref<DLoadingPanel> _loading;
    /// The chapter asked for; once that is entered, the stage's scene id.
    int region_id = 0;
    int scene_type = 0;
    int level = 1;
    int maxwave = 1;

private:
    void retryChange();
    void replaceScene(const Ref<SceneBase>& next);

    int putOffChapter_ = 0;
};

}  // namespace GameWorld::GameScripts::Scenes
