#pragma once

#include <vector>

#include "frame/scenes/SceneObject.h"
#include "platform/scene/Component.h"

namespace platform {
class Camera;
class Collider;
class TimelinePlayer;
}  // namespace platform

namespace CoreFoundation::Managers {

class Scene;

/// Stands on the one top-level node of a level or a chapter map, and names the parts of it that the game reaches for.
/// Each attribute is optional and is a path below that node; `Shoal` and `Deep` take several, between commas.
///
///     <SceneRoot fly_start_out="Flight" WaterObject="Pond/Surface" Shoal="Pond/Edge, Ditch"/>
class SceneRoot final : public Component {
public:
    void Initialize();
    void OnSceneLoaded(Scene& loaded);

    /// Hands its settings to the persistent main camera, and is destroyed, when the scene loads.
    Handle<Camera> mainCamera;
    /// The flights. In a level `fly_start_out` is the intro.
    Handle<TimelinePlayer> fly_end_out, fly_end_int, fly_start_out, fly_start_int;
    /// Shallow and deep water.
    std::vector<Handle<Collider>> Shoal, Deep;
    /// Follows the player; low quality switches it off.
    Handle<Node> MonsterShadow;
    Handle<Node> WaterObject;
    Handle<Node> AStar;

    std::vector<Ref<ISceneConfigurator>> configuratorList;

private:
    void configure(const Element& element) override;
    void onCreated() override;
    void onDestroyed() override;

    void onAppInitializing();

    Handle<Scene> scene;
};

}  // namespace CoreFoundation::Managers
