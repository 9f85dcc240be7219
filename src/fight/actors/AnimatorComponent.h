#pragma once

#include "Game.h"
#include "platform/scene/Node.h"

namespace GameWorld::GameScripts::GameObjects {

/// Drives the animator of one actor's model.
class AnimatorComponent final : public Shared {
public:
    /// The node that carries the animator.
    Handle<Node> targetAnimatorTrans;
};

}  // namespace GameWorld::GameScripts::GameObjects
