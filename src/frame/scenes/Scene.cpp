/*
 * Ties a platform scene to its `SceneRoot` and moves nodes between scenes. `OnLoaded` stores the
 * platform scene and, when checking, searches the top nodes for the root. `SetActive` and `MoveIn`
 * dereference the stored scene, so loading has to come first.
 */
#include "frame/scenes/Scene.h"

#include "frame/helpers/IOHelper.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneRoot.h"
#include "platform/render/Camera.h"

namespace CoreFoundation::Managers {
namespace {

// Every level is seen through the persistent camera.
void retireSceneCamera(Camera& own) {
    // Copied before the camera's node is destroyed. Without a main camera the node goes all the
    // same.
    if (const Handle<Camera> main = SceneManager::MainCamera) {
        main->background = own.background;
        main->viewport = own.viewport;
    }
    UObjectHelper::Destroy2(own.node());
}

}  // namespace

Scene::Scene(const std::string& path) : Scene(path, IOHelper::GetFileNameWithoutExt(path)) {}

void Scene::SetActive() {
    SceneManager::CurrentScene = this;
    scenes().setActive(*scene);
}

void Scene::MoveIn(Handle<Node> go) {
    if (go) go->moveToScene(*scene);
}

void Scene::MoveIn(const std::vector<Handle<Node>>& gos) {
    for (const Handle<Node> go : gos) MoveIn(go);
}

void Scene::MoveSceneToScene(Scene& srcScene) {
    for (const Handle<Node> top : srcScene.scene->roots()) {
        if (!Root) Root = top->findComponent<SceneRoot>();
        MoveIn(top);
    }
}

void Scene::createRoot(Handle<Node> obj) {
    if (obj && !Root) Root = obj->addComponent<SceneRoot>();
}

bool Scene::OnLoaded(Handle<platform::Scene> loaded, bool checking) {
    state = State::Loaded;
    scene = loaded;
    // Without checking, even an empty handle passes and no root is looked for. `IsValid` therefore
    // tests both besides the state.
    if (!checking) return true;
    if (!scene) return false;

    const std::vector<Handle<Node>> tops = scene->roots();
    if (tops.size() > 1) Log::warning("The scene can only have one root node(SceneRoot), others will be destroyed.");
    for (const Handle<Node> top : tops) checkTopNode(*top);
    if (!Root) return false;
    Root->OnSceneLoaded(*this);
    return true;
}

void Scene::checkTopNode(Node& top) {
    if (!Root) Root = top.findComponent<SceneRoot>();
    // The first root found stays. With top nodes A and B and the component on B, A is reported
    // because no root is known yet, and B is accepted.
    if (!Root || &Root->node() != &top) {
        Log::warning("Discard root gameObject : {}", top.name());
    } else if (Root->mainCamera) {
        retireSceneCamera(*Root->mainCamera);
    }
}

}  // namespace CoreFoundation::Managers
