#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Route;

/// Walks its node over the navigation mesh, on game time, and turns it to face the way that it goes. It ends exactly on
/// its destination (in x and z), or as near as it can come. Game code may move the node at any time.
/// Content: radius, height, speed, avoidance.
class NavigationAgent : public Component {
public:
    NavigationAgent();
    ~NavigationAgent() override;

    float radius = 0.5f;
    float height = 2;
    float speed = 3.5f;  // metres a second

    /// 0 walks through other agents; 1 to 4 look ever further ahead to go round them.
    int avoidance = 2;

    /// A stopped agent keeps its destination and leaves its node alone.
    bool isStopped = false;

    /// False while it is disabled, and while its node is in the air or away from the mesh.
    bool isOnMesh();

    /// The point as it was given; the node's own position when there is none. Disabling the agent forgets it.
    Vec3 destination() const;
    void setDestination(Vec3 point);

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity) { velocity_ = velocity; }

    /// What is left of the way, from where it stands.
    std::vector<Vec3> corners();

    void configure(const Element& element) override;

private:
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;

    bool plan();
    Vec3 steer(Vec3 heading, float wayLeft) const;
    void walkMesh(float seconds);
    void walkLastStretch(float seconds);
    void stepTo(Vec3 point, float seconds);

    std::unique_ptr<Route> route_;
    std::optional<Vec3> destination_;
    std::optional<Vec3> plannedFor_;
    std::optional<Vec3> position_;  // where the node was last seen
    Vec3 velocity_{0};
    bool onMesh_ = false;
    bool lastStretch_ = false;
};

/// A round thing that agents go round, whatever their avoidance. The mesh itself is not cut. Content: radius.
class NavigationObstacle : public Component {
public:
    float radius = 0.5f;

    void configure(const Element& element) override;

private:
    void onEnabled() override;
    void onDisabled() override;
};

}  // namespace platform
