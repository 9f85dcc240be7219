#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game.h"
#include "frame/scenes/SceneRoot.h"
#include "platform/scene/Node.h"

namespace GameWorld::Luas::Proxies {

/// Simple questions about the 3D world, and the nodes under which the game files its objects.
class SceneProxy {
public:
    /// The inactive node under which pooled models wait.
    static constexpr const char* kRecycleNode = "RecycleObjects";

    /// The ground or water above or below `pos`; `pos` itself when there is none.
    static Vec3 PickTerrainPos(Vec3 pos);
    /// Its height; 0 when there is none.
    static float PickTerrainY(Vec3 pos);

    /// Files `obj`, if any, at the origin of the node `typeName` under "Objects" or "Puppets", and answers that node.
    /// `active` counts only for the call that makes the node.
    static Node& AddObjectToNode(const std::string& typeName, Handle<Node> obj, bool inpuppet = false,
                                 bool active = true);

    static Handle<Camera> GetMainCamera();
    static Handle<SceneRoot> getCurSceneRoot();

    /// The corners of the way to `end`, or failing that, of the way to where a straight walk toward it stops.
    static std::optional<std::vector<Vec3>> findPath(Vec3 start, Vec3 end);
    /// Where a straight walk over the navigation mesh stops; `start` when that is hardly a step away.
    static Vec3 Raycast(Vec3 start, Vec3 end);
    static Vec3 Raycast(Vec3 start, Vec3 dir, int Distance);
};

}  // namespace GameWorld::Luas::Proxies
