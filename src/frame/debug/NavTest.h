#pragma once

#include "Game.h"
#include "platform/navigation/NavigationAgent.h"

namespace GameWorld {

/// Walks its node's agent to a target, where it turns into an obstacle for the others.
///
///     <NavigationAgent/> <NavigationObstacle enabled="false"/> <NavTest target="Barn/Door"/>
class NavTest final : public Component {
public:
    /// The seconds that the agent has to get going.
    static constexpr float TICK_TIME = 0.5f;

    /// In content, a path below the top-level node.
    Handle<Node> target;

private:
    void configure(const Element& element) override;
    void onStarted() override;
    void onLateUpdate() override;

    bool hasArrived() const;

    Handle<NavigationAgent> navMeshAgent;
    Handle<NavigationObstacle> obstacle;
    float tickTime = 0;
};

}  // namespace GameWorld
