/*
 * Turns a flat list of numbers into path points and keeps one child node per point. setPoints
 * makes the nodes match the points, while curve works from the points alone, so moving a waypoint
 * node does not bend it.
 */
#include "platform/animation/WaypointPath.h"

#include "platform/core/Polyline.h"

namespace platform {
namespace {

constexpr int kLinesBetweenWaypoints = 10;

}  // namespace

REGISTER_COMPONENT(WaypointPath);
REGISTER_COMPONENT(WaypointSet);

void WaypointPath::configure(const Element& description) {
    rotationOffset = description.vec3("rotationOffset", kZero);
    const std::vector<float> numbers = description.numbers("points");
    // Zero is a multiple of three, so an empty list needs its own test.
    if (numbers.empty() || numbers.size() % 3 != 0) description.reject("needs points of three numbers each");
    std::vector<Vec3> points;
    for (size_t i = 0; i < numbers.size(); i += 3) points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
    setPoints(std::move(points));
}

void WaypointPath::setPoints(std::vector<Vec3> points) {
    if (points.empty()) fail("The path \"{}\" needs a point", node().path());
    points_ = std::move(points);
    // Going from 5 points to 3 destroys waypoints 3 and 4 before resize drops their handles.
    for (size_t i = points_.size(); i < waypoints_.size(); ++i) {
        if (waypoints_[i]) waypoints_[i]->destroyNow();
    }
    waypoints_.resize(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) {
        const std::string name = fmt::format("Waypoint {}", i);
        // A child that already bears the name is taken over; a node is created only when none is
        // found.
        if (!waypoints_[i]) waypoints_[i] = node().find(name);
        if (!waypoints_[i]) waypoints_[i] = Node::create(name, node());
        waypoints_[i]->setLocalPosition(points_[i]);
    }
}

std::vector<Vec3> WaypointPath::curve() const {
    return Polyline::curveThrough(points_, kLinesBetweenWaypoints).points();
}

}  // namespace platform
