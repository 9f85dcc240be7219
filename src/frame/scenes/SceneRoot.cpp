/*
 * Resolves the parts of a scene that its element names, and passes the scene's events on to the
 * configurators. The attribute paths become handles once, in configure, all looked up below the
 * component's own node. Initialize runs on creation if the app exists, and otherwise when
 * App::Initializing fires. OnSceneLoaded brings the scene's record, which is kept so that
 * onDestroyed can empty its Root.
 */
#include "frame/scenes/SceneRoot.h"

#include "frame/app/App.h"
#include "frame/scenes/Scene.h"
#include "platform/animation/Timeline.h"
#include "platform/core/Text.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace CoreFoundation::Managers {
namespace {

Handle<Node> namedNode(const Node& top, const Element& element, std::string_view attribute) {
    if (!element.has(attribute)) return nullptr;
    return top.child(element.text(attribute));
}

template <class T>
Handle<T> namedComponent(const Node& top, const Element& element, std::string_view attribute) {
    const Handle<Node> node = namedNode(top, element, attribute);
    if (!node) return nullptr;
    return node->component<T>();
}

std::vector<Handle<Collider>> namedColliders(const Node& top, const Element& element, std::string_view attribute) {
    std::vector<Handle<Collider>> colliders;
    if (!element.has(attribute)) return colliders;
    for (const std::string& path : split(element.text(attribute), ',')) {
        // "Pond/Edge, Ditch" gives two paths; untrimmed, the second would be looked up with its
        // leading space.
        colliders.emplace_back(top.child(trimmed(path)).component<Collider>());
    }
    return colliders;
}

}  // namespace

REGISTER_COMPONENT(SceneRoot);

void SceneRoot::configure(const Element& element) {
    const Node& top = node();
    mainCamera = namedComponent<Camera>(top, element, "mainCamera");
    fly_end_out = namedComponent<TimelinePlayer>(top, element, "fly_end_out");
    fly_end_int = namedComponent<TimelinePlayer>(top, element, "fly_end_int");
    fly_start_out = namedComponent<TimelinePlayer>(top, element, "fly_start_out");
    fly_start_int = namedComponent<TimelinePlayer>(top, element, "fly_start_int");
    Shoal = namedColliders(top, element, "Shoal");
    Deep = namedColliders(top, element, "Deep");
    MonsterShadow = namedNode(top, element, "MonsterShadow");
    WaterObject = namedNode(top, element, "WaterObject");
    AStar = namedNode(top, element, "AStar");
}

void SceneRoot::onCreated() {
    if (App::Instance()) {
        Initialize();
    } else {
        App::Initializing.add(this, &SceneRoot::onAppInitializing);
    }
}

void SceneRoot::onAppInitializing() {
    // Unsubscribes first, so that another firing of the event cannot initialize the configurators
    // twice.
    App::Initializing.remove(this, &SceneRoot::onAppInitializing);
    Initialize();
}

void SceneRoot::Initialize() {
    // Walks a copy, because a configurator that changes configuratorList during its call would
    // invalidate the iteration over the list itself.
    for (const Ref<ISceneConfigurator>& configurator : std::vector(configuratorList)) configurator->OnInitializing();
}

void SceneRoot::OnSceneLoaded(Scene& loaded) {
    scene = loaded;
    for (const Ref<ISceneConfigurator>& configurator : std::vector(configuratorList)) configurator->OnSceneLoaded();
}

void SceneRoot::onDestroyed() {
    // The record can outlast this root, since CurrentScene stays set after its scene is removed,
    // and getCurSceneRoot still reads Root from it. A root destroyed before its scene was loaded
    // has no record to clear.
    if (scene) scene->Root = nullptr;
}

}  // namespace CoreFoundation::Managers
