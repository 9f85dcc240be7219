#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Hull.h"
#include "platform/scene/Layers.h"

namespace platform {
class Collider;
}

// The only door to Bullet, for the physics module's own use. Colliders and bodies hold the true state; what is here can
// be thrown away and made again at any time between two steps.
namespace platform::solver {

/// What makes a shape move by itself.
struct Dynamics {
    float mass = 1;
    Vec3 gravity{0};
    Vec3 moves{1};  // per world axis: 1 free, 0 frozen
    Vec3 turns{1};
    float friction = 0;
    float bounce = 0;
    bool jointed = false;

    bool operator==(const Dynamics&) const = default;
};

struct Motion {
    Pose pose;
    Vec3 velocity{0};
    Vec3 spin{0};
};

/// Two colliders that touch. The normal points from the second to the first.
struct Touch {
    Collider* first = nullptr;
    Collider* second = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
};

struct Impact {
    Touch touch;
    float fraction = 0;  // of the way that is free
};

/// A collider's stand-in. Without dynamics it stays where it is placed.
class Shape {
public:
    Shape(Collider& owner, const Hull& hull, const std::optional<Dynamics>& dynamics);
    ~Shape();

    void place(const Pose& pose);

    /// The rest is for shapes with dynamics.
    const Dynamics& dynamics() const;
    void setMotion(const Motion& motion);
    Motion motion() const;
    void wake();
    bool isAsleep() const;

    /// The first thing in the way from `from` that the shape could otherwise pass through within one step.
    std::optional<Impact> sweep(const Pose& from, Vec3 way) const;

    /// How the spin changes under an angular impulse.
    Vec3 spinFrom(Vec3 angularImpulse) const;

    struct State;

private:
    friend class Joint;
    std::unique_ptr<State> state_;
};

/// Radians about the x, y and z axes of the joint. Keep y well within a quarter turn.
struct JointLimits {
    Vec3 low{0};
    Vec3 high{0};
};

/// A ball joint between two shapes with dynamics. It breaks when either of them goes.
class Joint {
public:
    Joint(Shape& child, const Pose& inChild, Shape& parent, const Pose& inParent, const JointLimits& limits);
    ~Joint();

    bool isBroken() const;

    /// Call before each step. The joint resists turning with up to `torque`; one that was made beyond its limits is
    /// eased back inside them.
    void tighten(float torque, float seconds);

    struct State;

private:
    std::unique_ptr<State> state_;
};

void step(float seconds);

/// What touched during the last step.
std::vector<Touch> touches();

/// Visits the colliders whose bounds lie on the way, in no special order.
void visitAlong(Vec3 from, Vec3 to, LayerMask layers, const std::function<void(Collider&)>& visit);

/// In the order in which they became active.
std::vector<Collider*> overlapping(const Hull& hull, LayerMask layers);

}  // namespace platform::solver
