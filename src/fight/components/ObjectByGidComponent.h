#pragma once

#include "Game.h"
#include "platform/scene/Component.h"

namespace GameWorld::GameScripts::GameObjects {

/// Ties a collider to the object that owns it, where the collider lies outside that object's shell.
class ObjectByGidComponent final : public Component {
public:
    int baseGid = 0;
    /// Of the owner's shell.
    int baseInstanceid = -1;
};

}  // namespace GameWorld::GameScripts::GameObjects
