#pragma once

#include <string>
#include <vector>

#include "frame/scenes/Scene.h"
#include "frame/scenes/SceneObject.h"

namespace platform {
class Camera;
class RenderTexture;
}  // namespace platform

namespace CoreFoundation::Managers {

/// Knows the open scenes: the launcher's, which is persistent, and the levels and maps that come and go beside it.
class SceneManager {
public:
    static inline Event<Scene&> Loaded;
    /// For each scene, at shutdown.
    static inline Event<Scene&> Unloaded;
    /// The last active scene and the new one. Either is empty when it is not registered.
    static inline Event<Ref<Scene>, Ref<Scene>> Switched;

    /// The newest scene with a root. It stays after that scene is removed.
    static inline Ref<Scene> CurrentScene;

    // These live in the persistent scene.
    static inline Handle<Camera> MainCamera;
    static inline Handle<Node> _uiModel;         ///< screens put their 3D models under it
    static inline Ref<RenderTexture> _uiRender;  ///< where those models are drawn
    static inline Handle<Node> SceneParentNode;  ///< "Objects"; see `SceneProxy::AddObjectToNode`
    static inline Handle<Node> ScenePuppetNode;  ///< "Puppets"

    static const Ref<Scene>& PersistScene() { return persistScene; }
    static const std::vector<Ref<Scene>>& SceneList() { return sceneList; }
    /// Ignores case.
    static Ref<Scene> GetByName(std::string_view name);

    /// Makes the active scene the persistent one.
    static void Initialize();
    static void Update();
    /// Forgets everything and destroys the persistent nodes. With `unload` the persistent record stays.
    static void Shutdown(bool unload);

    /// Registers a scene that has been loaded, and makes it current if it has a root.
    static void addScene(const std::string& path, Handle<platform::Scene> uScene);
    static void removeScene(const std::string& path);

    static void AddObject(SceneObject& sceneObject);
    static void RemoveObject(SceneObject& sceneObject);
    static void SetStrategy(Ref<ISceneStrategy> strategy);

private:
    static void findLauncherCameras();
    static void OnSceneSwitched(const std::string& last, const std::string& current);

    static inline Ref<Scene> persistScene;
    static inline std::vector<Ref<Scene>> sceneList;
    static inline Ref<ISceneStrategy> sceneStrategy;
    static inline std::vector<Ref<SceneObject>> sceneObjectList;
    static inline std::vector<Ref<LiveObject>> liveObjectList;
};

}  // namespace CoreFoundation::Managers
