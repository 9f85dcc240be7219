#pragma once

#include <string>
#include <vector>

#include "Game.h"
#include "platform/scene/Scene.h"

namespace CoreFoundation::Managers {

class SceneRoot;

/// The scene manager's record of one load of a platform scene. Elsewhere, tell them apart as `Managers::Scene` and
/// `platform::Scene`.
class Scene final : public Shared {
public:
    enum class State { Loading, Loaded, Unloading, Unloaded };

    /// Named after the file.
    explicit Scene(const std::string& path);
    Scene(std::string path, std::string name) : name(std::move(name)), path(std::move(path)) {}

    const std::string& Name() const { return name; }
    const std::string& Path() const { return path; }
    bool IsValid() const { return state == State::Loaded && Root && scene; }

    /// Makes it the current scene, and the one that new top-level nodes go to.
    void SetActive();

    void MoveIn(Handle<Node> go);
    void MoveIn(const std::vector<Handle<Node>>& gos);
    /// Takes over every top-level node of another scene, and its root if this one has none.
    void MoveSceneToScene(Scene& srcScene);
    /// Makes `obj` the root, unless there is one.
    void createRoot(Handle<Node> obj);

    /// With `checking` it looks for the root, and fails without one.
    bool OnLoaded(Handle<platform::Scene> loaded, bool checking);
    void OnUnload() { state = State::Unloading; }
    void OnUnloaded() { state = State::Unloaded; }

    /// Empty again once the scene's nodes are gone.
    Handle<SceneRoot> Root;
    Handle<platform::Scene> scene;
    State state = State::Loading;

private:
    void checkTopNode(Node& top);

    std::string name;
    std::string path;
};

}  // namespace CoreFoundation::Managers
