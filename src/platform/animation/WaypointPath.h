#pragma once

#include "platform/scene/Node.h"

namespace platform {

/// A route through a few points in its node's space. It makes a child node for each of them.
///
///     <WaypointPath points="0 0 0, 2 1 5, 0 0 10" rotationOffset="0 0 90"/>
class WaypointPath final : public Component {
public:
    /// Euler angles for whatever travels along it.
    Vec3 rotationOffset = kZero;

    const std::vector<Vec3>& points() const { return points_; }
    /// Moves the waypoints too. Throws for an empty list.
    void setPoints(std::vector<Vec3> points);

    /// One node at each point, in order.
    const std::vector<Handle<Node>>& waypoints() const { return waypoints_; }

    /// Closely spaced points along a smooth curve through all the points, in the same space.
    std::vector<Vec3> curve() const;

private:
    void configure(const Element& description) override;

    std::vector<Vec3> points_{kZero};
    std::vector<Handle<Node>> waypoints_;
};

/// Marks the node whose tree holds the paths that something may choose from.
class WaypointSet final : public Component {
public:
    std::vector<Handle<WaypointPath>> paths() const { return node().componentsInChildren<WaypointPath>(Search::All); }
};

}  // namespace platform
