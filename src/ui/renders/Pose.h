#pragma once

#include "Game.h"
#include "platform/scene/Node.h"

namespace GameWorld::UI::Component {

/// How a render places what it has loaded. The rotation is in degrees.
struct Pose {
    Vec3 position = kZero;
    Vec3 scale = kOne;
    Vec3 rotation = kZero;

    void applyTo(Node& node) const {
        node.setLocalEulerAngles(rotation);
        node.setLocalPosition(position);
        node.setLocalScale(scale);
    }
};

}  // namespace GameWorld::UI::Component
