/*
 * Walks agents along their routes and bends their course round each other and round obstacles.
 * Each update plans first, which also brings the route into line with the node, and then walks
 * either over the mesh or along the last stretch. Both ways of walking end in stepTo, the one
 * place that moves the node. `position_` remembers where the node was left; when the node is found
 * elsewhere, game code has moved it and the route starts afresh. Steering reads the two shared
 * lists of enabled agents and obstacles.
 */
#include "platform/navigation/NavigationAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clocks.h"
#include "platform/navigation/Terrain.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

constexpr float kTurnSpeed = 6;      // radians a second
constexpr float kSteeringRate = 10;  // how quickly the velocity follows the wish, per second
constexpr float kSamePoint = 0.01f;
constexpr float kLookAheadPerLevel = 0.4f;
constexpr float kObstacleLookAhead = 1.5f;
constexpr float kSidestep = 2;
// Nearer to its destination than this, an agent lets nobody keep it away.
constexpr float kHomeStretch = 0.3f;

// Plain pointers, so an agent or obstacle has to leave its list in onDisabled before it is
// destroyed.
std::vector<NavigationAgent*> agents;
std::vector<NavigationObstacle*> obstacles;

float levelDistance(Vec3 a, Vec3 b) {
    return glm::length(flattened(a - b));
}

// Someone who walks along `heading` for `wayLeft` more metres.
struct Walker {
    Vec3 heading;
    float wayLeft;

    // How to bend the heading so as to pass something at `offset` with `clearance` between the centres.
    // `drift` is that thing's velocity, in units of the walker's speed.
    Vec3 swerve(Vec3 offset, Vec3 drift, float clearance, float lookAhead) const {
        const Vec3 level = flattened(offset);
        const float reach = clearance + lookAhead;
        // With two radii of 0.5 and a look-ahead of 0.8, things more than 1.8 away have no effect.
        if (glm::dot(level, level) > reach * reach) return kZero;
        // Whoever stands on the destination cannot be gone round.
        if (glm::distance(level, heading * wayLeft) < clearance) return kZero;

        const float gap = glm::length(level) - clearance;
        // A negative gap means that the two overlap, and the product points away from the other.
        // At 0.75 apart with a clearance of 1 the push is 0.5.
        Vec3 change = gap < 0 ? normalized(level) * (gap / clearance) * kSidestep : kZero;
        // The course as seen from the other thing. Someone who walks the same way at nearly the
        // same speed leaves a short course, and so causes little bending.
        const Vec3 course = heading - drift;
        const Vec3 right = normalized(glm::cross(kUp, course));
        const float ahead = glm::dot(level, normalized(course));
        const float aside = glm::dot(level, right);
        // Things behind, beyond the destination or far enough to the side need no sidestep, but
        // the push out of an overlap still applies.
        if (ahead < 0 || ahead > wayLeft || std::abs(aside) > clearance) return change;

        // Grows as the thing gets nearer and more squarely in the way. A gap of 0.4 with a
        // look-ahead of 0.8 gives 0.5, an offset of 0.75 with a clearance of 1 gives 0.5, and
        // together they make 0.25.
        const float urgency = (1 - std::max(gap, 0.0f) / lookAhead) * std::sqrt(1 - std::abs(aside) / clearance);
        // Turns away from the side that the thing is on. Dead ahead counts as the left, so two
        // agents who meet head-on both go to their own right and pass.
        return change + (aside > 0 ? -right : right) * urgency * std::min(glm::length(course), 1.0f) * kSidestep;
    }
};

}  // namespace

REGISTER_COMPONENT(NavigationAgent);
REGISTER_COMPONENT(NavigationObstacle);

NavigationAgent::NavigationAgent() = default;
NavigationAgent::~NavigationAgent() = default;

void NavigationAgent::configure(const Element& element) {
    radius = element.number("radius", radius);
    height = element.number("height", height);
    speed = element.number("speed", speed);
    avoidance = element.integer("avoidance", avoidance);
}

void NavigationAgent::onEnabled() {
    agents.push_back(this);
}

void NavigationAgent::onDisabled() {
    std::erase(agents, this);
    route_.reset();
    destination_.reset();
    velocity_ = kZero;
    onMesh_ = false;
}

bool NavigationAgent::isOnMesh() {
    if (!isRunning()) return false;
    const std::shared_ptr<Terrain> terrain = NavigationMesh::currentTerrain();
    if (!terrain) return false;
    // A newer mesh may have taken over since the last call. Resetting `position_` makes the test
    // below start the new route.
    if (!route_ || &route_->terrain() != terrain.get()) {
        route_ = std::make_unique<Route>(terrain);
        position_.reset();
    }
    // An exact comparison works because stepTo stores the position that it reads back from the
    // node. The answer is kept until the node moves or the terrain changes.
    if (position_ != node().position()) {
        position_ = node().position();
        onMesh_ = route_->startAt(*position_);
        plannedFor_.reset();
    }
    return onMesh_;
}

Vec3 NavigationAgent::destination() const {
    return destination_.value_or(node().position());
}

void NavigationAgent::setDestination(Vec3 point) {
    // The sum is not finite as soon as one part is infinite or not a number. Such a point is
    // ignored and the earlier destination stays.
    if (std::isfinite(point.x + point.y + point.z)) destination_ = point;
}

std::vector<Vec3> NavigationAgent::corners() {
    return plan() ? route_->corners() : std::vector<Vec3>{};
}

bool NavigationAgent::plan() {
    if (!isOnMesh() || !destination_) return false;
    // Compares x and z only, so a target that merely bobs up and down causes no new search.
    if (plannedFor_ && levelDistance(*plannedFor_, *destination_) < kSamePoint) return true;
    plannedFor_ = destination_;
    // The result is not needed: if the point cannot be reached, the agent walks to the route's
    // end, as near as the way leads.
    route_->leadTo(*destination_);
    lastStretch_ = false;
    return true;
}

void NavigationAgent::onUpdate() {
    const float seconds = clocks().delta();
    // No time passes in a pause, and stepTo divides by the seconds.
    if (seconds <= 0) return;
    if (!plan() || isStopped || speed <= 0) {
        velocity_ = kZero;
        return;
    }
    const float toEnd = levelDistance(route_->position(), route_->end());
    // Once set, this holds until the next plan. The last stretch may leave the mesh, and measuring
    // again from the route could send the agent back. At 3.5 metres a second and 0.02 seconds a
    // frame it begins 0.07 metres from the end.
    lastStretch_ = lastStretch_ || toEnd <= std::max(speed * seconds, kSamePoint);
    if (lastStretch_) {
        walkLastStretch(seconds);
    } else {
        walkMesh(seconds);
    }
}

Vec3 NavigationAgent::steer(Vec3 heading, float wayLeft) const {
    if (wayLeft < kHomeStretch) return heading;
    const Walker walker{heading, wayLeft};
    Vec3 wish = heading;
    for (const NavigationObstacle* obstacle : obstacles) {
        wish += walker.swerve(obstacle->node().position() - *position_, kZero, radius + obstacle->radius,
                              kObstacleLookAhead);
    }
    if (avoidance <= 0) return normalized(wish);
    for (const NavigationAgent* other : agents) {
        // `onMesh_` implies that `position_` is set, so it can be dereferenced below.
        if (other == this || !other->onMesh_) continue;
        const Vec3 offset = *other->position_ - *position_;
        // Skips agents on another floor: one whose feet are above this one's head, or the other
        // way round.
        if (offset.y > height || -offset.y > other->height) continue;
        // Dividing by this agent's own speed gives the drift in the units that swerve expects.
        // onUpdate has ruled out a speed of 0.
        wish += walker.swerve(offset, other->velocity_ / speed, radius + other->radius, kLookAheadPerLevel * avoidance);
    }
    return normalized(wish);
}

void NavigationAgent::walkMesh(float seconds) {
    const Vec3 from = route_->position();
    const Vec3 toCorner = flattened(route_->nextCorner() - from);
    const float wayLeft = levelDistance(from, route_->end());
    const Vec3 wish = steer(normalized(toCorner), wayLeft) * speed;
    // Easing into the wish smooths corners, but close to the end it would circle the point.
    const bool closing = wayLeft < kHomeStretch + speed / kSteeringRate;
    // A frame of 0.02 seconds goes a fifth of the way to the wish; the limit of 1 keeps long
    // frames from overshooting it.
    const Vec3 eased = closing ? wish : glm::mix(velocity_, wish, std::min(1.0f, kSteeringRate * seconds));

    // An agent that starts beside the mesh walks onto it and does not jump.
    const Vec3 beside = flattened(*position_ - from);
    const float stride = speed * seconds;
    if (glm::length(beside) > stride) return stepTo(*position_ - normalized(beside) * stride, seconds);

    // The route slides along walls, so its position afterwards, not the wished point, is where the
    // node goes.
    route_->moveTo(from + eased * seconds);
    stepTo(route_->position(), seconds);
}

void NavigationAgent::walkLastStretch(float seconds) {
    // A destination just beside the mesh is walked to exactly; one further off ends at the edge of
    // the mesh.
    const bool withinReach = levelDistance(route_->end(), *destination_) <= kMeshMargin;
    Vec3 goal = withinReach ? *destination_ : route_->end();
    goal.y = position_->y;
    const float stride = speed * seconds;
    const bool arrives = glm::distance(goal, *position_) <= stride;
    stepTo(arrives ? goal : *position_ + normalized(goal - *position_) * stride, seconds);
}

void NavigationAgent::stepTo(Vec3 point, float seconds) {
    // Taken from the step really made, so sliding along a wall shows as a lower speed to others
    // who steer by it.
    velocity_ = flattened(point - *position_) / seconds;
    if (glm::length(velocity_) < kSamePoint) {
        velocity_ = kZero;
        return;
    }
    const Vec3 facing = node().forward();
    const float yaw = std::atan2(facing.x, facing.z);
    // The remainder picks the shorter way round: from 170 to -170 degrees is a turn of 20, not
    // -340.
    const float turn = std::remainder(std::atan2(velocity_.x, velocity_.z) - yaw, glm::two_pi<float>());
    const float newYaw = yaw + std::clamp(turn, -kTurnSpeed * seconds, kTurnSpeed * seconds);
    node().setPosition(route_->terrain().onGround(point));
    node().setRotation(glm::angleAxis(newYaw, kUp));
    // Reads the node back, since any rounding in it would otherwise look like a move by game code
    // and force a new plan each frame.
    position_ = node().position();
}

void NavigationObstacle::configure(const Element& element) {
    radius = element.number("radius", radius);
}

void NavigationObstacle::onEnabled() {
    obstacles.push_back(this);
}

void NavigationObstacle::onDisabled() {
    std::erase(obstacles, this);
}

}  // namespace platform
