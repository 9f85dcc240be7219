#pragma once

#include <string>

#include "fight/actors/BodyPoint.h"
#include "platform/scene/Node.h"

namespace GameWorld::GameScripts::GameObjects {

/// Finds and remembers the mount points of one object's model.
class PendantController final : public Shared {
public:
    Handle<Node> GetObjectPendant(const std::string& point, Node& model);
};

}  // namespace GameWorld::GameScripts::GameObjects
