/*
 * Keeps the records of loaded scenes and the list of objects that take part in them. `Initialize`
 * makes the first scene the persistent one, and `addScene` and `removeScene` then match records by
 * file name. Registered objects are reported to the current strategy, and `Update` runs that
 * strategy before the live objects. `Shutdown` tells the subscribers about each scene before it
 * drops them.
 */
#include "frame/scenes/SceneManager.h"

#include "frame/app/Launcher.h"
#include "frame/helpers/IOHelper.h"
#include "frame/helpers/StringHelper.h"
#include "frame/helpers/UObjectHelper.h"
#include "platform/render/Camera.h"

namespace CoreFoundation::Managers {

void SceneManager::Initialize() {
    if (!CurrentScene) {
        platform::Scene& active = scenes().active();
        CurrentScene = makeRef<Scene>(active.name(), active.name());
        CurrentScene->OnLoaded(active, true);
        sceneList.push_back(CurrentScene);
    }
    // Once there is a persistent scene, a further call stops here and does not subscribe the
    // handler again.
    if (persistScene) return;
    persistScene = CurrentScene;
    scenes().activeChanged.add(&OnSceneSwitched);
    findLauncherCameras();
}

void SceneManager::findLauncherCameras() {
    const Node& launcher = Launcher::Instance()->node();
    MainCamera = UObjectHelper::GetComponent<Camera>(launcher.find("Main Camera"));
    _uiModel = launcher.find("uiModel");
    const Handle<Camera> modelCamera = UObjectHelper::GetComponent<Camera>(launcher.find("uiModel/UIModelCamera"));
    if (modelCamera) _uiRender = modelCamera->targetTexture;
}

Ref<Scene> SceneManager::GetByName(std::string_view name) {
    const auto isNamed = [name](const Ref<Scene>& scene) { return StringHelper::IEquals(scene->Name(), name); };
    if (persistScene && isNamed(persistScene)) return persistScene;
    const auto found = std::ranges::find_if(sceneList, isNamed);
    return found != sceneList.end() ? *found : nullptr;
}

void SceneManager::addScene(const std::string& path, Handle<platform::Scene> uScene) {
    // The folder does not count: with "a/Arena" loaded, "b/Arena" is taken for the same scene and
    // ignored.
    if (GetByName(IOHelper::GetFileNameWithoutExt(path))) return;
    const Ref<Scene> scene = makeRef<Scene>(path);
    sceneList.push_back(scene);
    // A scene without a root stays in the list but is not made current.
    if (scene->OnLoaded(uScene, true)) scene->SetActive();
}

void SceneManager::removeScene(const std::string& path) {
    // This reference keeps the record alive after it is erased from the list, so that it can still
    // be marked as unloaded.
    const Ref<Scene> scene = GetByName(IOHelper::GetFileNameWithoutExt(path));
    if (!scene) return;
    std::erase(sceneList, scene);
    scene->OnUnloaded();
}

void SceneManager::OnSceneSwitched(const std::string& last, const std::string& current) {
    // Either argument is empty when no record has that name, so subscribers have to allow for it.
    Switched.raise(GetByName(last), GetByName(current));
}

void SceneManager::AddObject(SceneObject& sceneObject) {
    const Ref<SceneObject> object = sceneObject;
    if (std::ranges::find(sceneObjectList, object) != sceneObjectList.end()) return;
    sceneObjectList.push_back(object);
    // A live object stands in both lists: this one is for stepping, the other for the strategy.
    if (const Ref<LiveObject> live = object.as<LiveObject>()) liveObjectList.push_back(live);
    if (sceneStrategy) sceneStrategy->OnAdded(sceneObject);
}

void SceneManager::RemoveObject(SceneObject& sceneObject) {
    const Ref<SceneObject> object = sceneObject;
    // An object that was not registered ends here, so the strategy hears of a removal only after
    // an addition to the list.
    if (std::erase(sceneObjectList, object) == 0) return;
    std::erase(liveObjectList, object.as<LiveObject>());
    if (sceneStrategy) sceneStrategy->OnRemoved(sceneObject);
}

void SceneManager::SetStrategy(Ref<ISceneStrategy> strategy) {
    // A copy, because the strategies' callbacks may add or remove objects while the loops run. An
    // empty strategy just detaches the old one.
    const std::vector<Ref<SceneObject>> objects = sceneObjectList;
    if (sceneStrategy) {
        for (const Ref<SceneObject>& object : objects) sceneStrategy->OnRemoved(*object);
    }
    sceneStrategy = std::move(strategy);
    if (!sceneStrategy) return;
    for (const Ref<SceneObject>& object : objects) sceneStrategy->OnAdded(*object);
}

void SceneManager::Update() {
    if (sceneStrategy) sceneStrategy->OnUpdating();
    // By index: a step may add objects.
    for (size_t i = 0; i < liveObjectList.size(); ++i) {
        LiveObject& object = *liveObjectList[i];
        // An object that is not alive is skipped but keeps its place until `RemoveObject` takes it
        // out.
        if (object.IsAlive()) object.OnUpdating();
    }
}

void SceneManager::Shutdown(bool unload) {
    // The loop walks a copy because it erases from the list itself. Each record is out of the list
    // and marked as unloaded before `Unloaded` is raised.
    for (const Ref<Scene>& scene : std::vector(sceneList)) {
        scene->OnUnload();
        std::erase(sceneList, scene);
        scene->OnUnloaded();
        Unloaded.raise(*scene);
    }
    // Has to come before `persistScene` is cleared below, since its nodes are reached through it.
    // With `unload` the record itself is kept.
    if (persistScene && persistScene->scene) {
        for (const Handle<Node> top : persistScene->scene->roots()) UObjectHelper::Destroy2(top);
    }
    sceneList.clear();
    if (!unload) persistScene = nullptr;

    SceneParentNode = nullptr;
    ScenePuppetNode = nullptr;
    MainCamera = nullptr;
    CurrentScene = nullptr;
    sceneStrategy = nullptr;
    liveObjectList.clear();
    sceneObjectList.clear();

    // Cleared only after the loop above, or nobody would hear that the scenes were unloaded.
    Loaded.clear();
    Unloaded.clear();
    Switched.clear();
    scenes().activeChanged.remove(&OnSceneSwitched);
}

}  // namespace CoreFoundation::Managers
