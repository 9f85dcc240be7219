#pragma once

#include <string>

#include "Game.h"
#include "platform/scene/Component.h"

namespace GameWorld::GameScripts::GameObjects {

/// A marker that a monster's template may carry: `<MonsterHandleComponent hurt="Body"/>` names the part of the model
/// that shows its hurt. Nothing in the fight reads it yet.
class MonsterHandleComponent final : public Component {
public:
    /// The named node below the component's own, or nothing.
    Handle<Node> Hurt();

private:
    void configure(const Element& description) override;

    std::string hurtName_;
};

}  // namespace GameWorld::GameScripts::GameObjects
