#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "fight/actors/BodyPoint.h"
#include "platform/scene/Node.h"

namespace GameWorld::GameScripts::GameObjects {

/// Finds and remembers the mount points of one object's model. A place is named like its `BodyPoint`.
class PendantController final : public Shared {
public:
    /// The node of a place, or none, with a warning. The first `model` that has any place serves all later calls.
    Handle<Node> GetObjectPendant(const std::string& point, Node& model);

    /// The place that a node of this name stands for.
    static std::optional<std::string_view> GetSkeletonKeyByValue(std::string_view nodeName);
    /// The name that models give to the node of a place.
    static std::optional<std::string_view> tryGetSkeletonName(std::string_view point);

    /// By place. Clear it to have the model searched again.
    std::map<std::string, Handle<Node>> MountList;
};

}  // namespace GameWorld::GameScripts::GameObjects
