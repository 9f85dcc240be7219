/*
 * Owns the scenes, tracks the active one and finishes destruction. Doomed lists hold handles to
 * what still awaits teardown; dead lists own what is torn down but not yet freed, so references
 * held further up the stack stay valid. `finishDestruction` empties the first kind, then frees the
 * second.
 */
#include "platform/scene/Scene.h"

#include <utility>

#include "platform/core/Lasting.h"

namespace platform {

std::vector<Handle<Node>> Scene::roots() const {
    std::vector<Handle<Node>> snapshot;
    for (const auto& root : roots_) snapshot.emplace_back(root.get());
    return snapshot;
}

Scenes& scenes() {
    return lasting<Scenes>();
}

Scene& Scenes::create(std::string name) {
    Scene& scene = *scenes_.emplace_back(new Scene(std::move(name)));
    if (!active_) active_ = scene;
    return scene;
}

void Scenes::unload(Scene& scene) {
    const auto place = std::ranges::find(scenes_, &scene, &std::unique_ptr<Scene>::get);
    if (place == scenes_.end()) return;
    const bool wasActive = active_.get() == &scene;
    // The scene leaves `scenes_` before any hook runs, yet stays owned, because its nodes and the
    // events below still use it.
    deadScenes_.push_back(std::move(*place));
    scenes_.erase(place);
    scene.retire();
    // Walks a snapshot, since each `destroyNow` takes its root out of `roots_`.
    for (const Handle<Node>& root : scene.roots()) {
        if (root) root->destroyNow();
    }
    // `retire` has emptied the `active_` handle, so `active()` falls back to the first scene left.
    // With none left it would create one, hence the test.
    if (wasActive && !scenes_.empty()) activeChanged.raise(scene.name(), active().name());
    unloaded.raise(scene.name());
}

void Scenes::setActive(Scene& scene) {
    const Handle<Scene> last = std::exchange(active_, scene);
    if (last && last != active_) activeChanged.raise(last->name(), scene.name());
}

Scene& Scenes::active() {
    if (!active_) active_ = scenes_.empty() ? create("Untitled") : *scenes_.front();
    return *active_;
}

Handle<Scene> Scenes::find(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

std::vector<Handle<Scene>> Scenes::all() const {
    std::vector<Handle<Scene>> snapshot;
    for (const auto& scene : scenes_) snapshot.emplace_back(scene.get());
    return snapshot;
}

Handle<Node> Scenes::findNode(std::string_view path) const {
    const bool isFromTop = path.starts_with('/');
    if (isFromTop) path.remove_prefix(1);
    const size_t slash = path.find('/');
    for (Node* node : allNodes(Search::Active)) {
        if (node->name() != path.substr(0, slash) || (isFromTop && node->parent())) continue;
        // `Node::find` looks into inactive nodes too, so the result is checked once more. With a
        // leading "/", only top-level nodes can match the first name.
        const Handle<Node> found = slash == path.npos ? node : node->find(path.substr(slash + 1));
        if (found && found->isActiveInHierarchy()) return found;
    }
    return nullptr;
}

std::vector<Node*> Scenes::allNodes(Search search) const {
    std::vector<Node*> nodes;
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->roots_) {
            // `forEachNode` visits its starting node without testing it, so an inactive root must
            // be skipped here.
            if (search == Search::Active && !root->isActive()) continue;
            root->forEachNode([&](Node& node) { nodes.push_back(&node); }, search);
        }
    }
    return nodes;
}

void Scenes::finishDestruction() {
    // Teardown may doom more, so this repeats until both lists are empty. Each list is swapped out
    // before it is walked, so additions go to a new one.
    while (!doomedComponents_.empty() || !doomedNodes_.empty()) {
        for (const Handle<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component) component->node().removeComponent(*component);
        }
        for (const Handle<Node>& node : std::exchange(doomedNodes_, {})) {
            if (node) node->destroyNow();
        }
    }
    // A destructor may destroy further nodes, which then wait for the next frame.
    const auto nodes = std::exchange(deadNodes_, {});
    // The roots that `unload` destroyed are held by `nodes` until the function ends, so they are
    // freed after their scene.
    deadScenes_.clear();
}

}  // namespace platform
