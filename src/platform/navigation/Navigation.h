#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

// Where one can walk, and the way from here to there.
namespace platform {

class Terrain;

/// The walkable surface of a level, worked out from the colliders round this node when it is first asked for. Colliders
/// with a body and triggers are left out. The newest active mesh serves every query and agent.
///
/// Content: walkable="Ground" and blocking="Default" (layer names), size="80 40 80" (the box round the node that is
/// covered), radius (how far walkers keep from walls), height (the headroom that they need), climb, slope (degrees).
class NavigationMesh : public Component {
public:
    struct Settings {
        LayerMask walkable = 0;
        LayerMask blocking = 0;
        Vec3 size{80, 40, 80};
        float radius = 0.4f;
        float height = 1.8f;
        float climb = 0.4f;
        float slope = 45;
    };

    void configure(const Element& element) override;

    /// For the navigation module; null without a level.
    static std::shared_ptr<Terrain> currentTerrain();

private:
    void onEnabled() override;
    void onDisabled() override;

    Settings settings_;
    std::shared_ptr<Terrain> terrain_;
};

/// The corners of the shortest way, with both its ends. Absent when an end is off the mesh or no way joins the two.
std::optional<std::vector<Vec3>> findWay(Vec3 start, Vec3 end);

/// Goes straight over the mesh and answers where that stops: `end` itself when nothing is in between, and `start` when
/// that is off the mesh.
Vec3 walkStraight(Vec3 start, Vec3 end);

}  // namespace platform
