#include "frame/debug/NavTest.h"

#include "platform/core/Clocks.h"
#include "platform/scene/Node.h"

namespace GameWorld {
namespace {

constexpr float kRestingSpeedSquared = 0.2f;
constexpr float kArrivalDistance = 2;

}  // namespace

REGISTER_COMPONENT(NavTest);

void NavTest::configure(const Element& element) {
    target = node().root().child(element.text("target"));
}

void NavTest::onStarted() {
    tickTime_ = TICK_TIME;
    navMeshAgent_ = node().component<NavigationAgent>();
    obstacle_ = node().component<NavigationObstacle>();
    navMeshAgent_->setDestination(target->position());
}

void NavTest::onLateUpdate() {
    if (tickTime_ >= 0) {
        tickTime_ -= clocks().delta();
        return;
    }
    if (!navMeshAgent_->isEnabled() || !hasArrived()) return;
    navMeshAgent_->setEnabled(false);
    obstacle_->setEnabled(true);
}

bool NavTest::hasArrived() const {
    const Vec3 velocity = navMeshAgent_->velocity();
    return glm::dot(velocity, velocity) < kRestingSpeedSquared && !navMeshAgent_->isStopped &&
           glm::distance(node().position(), target->position()) < kArrivalDistance;
}

}  // namespace GameWorld
