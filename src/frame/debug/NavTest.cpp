/*
 * Sends the agent to the target's position at start, waits for `TICK_TIME` to run out, then tests
 * for arrival in each late update until the agent can give way to the obstacle.
 */
#include "frame/debug/NavTest.h"

#include "platform/core/Clocks.h"
#include "platform/scene/Node.h"

namespace GameWorld {
namespace {

// Compared with the squared speed, which saves a root: about 0.45 units a second.
constexpr float kRestingSpeedSquared = 0.2f;
constexpr float kArrivalDistance = 2;

}  // namespace

REGISTER_COMPONENT(NavTest);

void NavTest::configure(const Element& element) {
    target = node().root().child(element.text("target"));
}

void NavTest::onStarted() {
    tickTime = TICK_TIME;
    navMeshAgent = node().component<NavigationAgent>();
    obstacle = node().component<NavigationObstacle>();
    navMeshAgent->setDestination(target->position());
}

void NavTest::onLateUpdate() {
    // An agent that has not got going yet is as slow as one at rest, so near the target it would
    // pass for arrived.
    if (tickTime >= 0) {
        tickTime -= clocks().delta();
        return;
    }
    if (!navMeshAgent->isEnabled() || !hasArrived()) return;
    // This also ends the checks, since later updates return at a disabled agent.
    navMeshAgent->setEnabled(false);
    obstacle->setEnabled(true);
}

bool NavTest::hasArrived() const {
    const Vec3 velocity = navMeshAgent->velocity();
    return glm::dot(velocity, velocity) < kRestingSpeedSquared && !navMeshAgent->isStopped &&
           glm::distance(node().position(), target->position()) < kArrivalDistance;
}

}  // namespace GameWorld
