#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Hull.h"
#include "platform/scene/Component.h"

namespace platform {

class Collider;
namespace solver {
class Shape;
struct Dynamics;
struct Touch;
}  // namespace solver

constexpr Vec3 kGravity{0, -9.81f, 0};

/// World axes that a body may not move along or turn about; join them with |.
enum class Freeze : unsigned {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Moves its node by gravity, pushes and contacts, unless it is kinematic. Game code may still move or turn the node.
///
/// It collides by one collider: the first enabled one, on its node or below it, that is no trigger. Without one it
/// falls through everything. Collision is always continuous, so no speed lets it skip over a limb.
///
/// Content: mass, drag, spinDrag, gravity="true", kinematic="false", friction, bounce, freeze="x y z rx ry rz".
class RigidBody : public Component {
public:
    float mass = 1;  // kilograms
    float drag = 0;  // the share of its speed that it loses in a second
    float spinDrag = 0.05f;
    float friction = 0.6f;
    float bounce = 0;  // 0 to 1
    bool useGravity = true;
    Freeze freeze = Freeze::None;

    /// A kinematic body goes only where its node is put. Becoming one stops it.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    /// Metres a second; exactly zero once it has come to rest. Setting it does nothing to a kinematic body.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity);

    /// Takes away the velocity and the spin.
    void stop();

    /// Changes the velocity whatever the mass is.
    void addVelocity(Vec3 change) { setVelocity(velocity_ + change); }

    /// Newton seconds, through the centre or at a world point.
    void addImpulse(Vec3 impulse);
    virtual void addImpulseAt(Vec3 impulse, Vec3 point);

    /// Newtons at a world point, for the length of one fixed step.
    void addForceAt(Vec3 force, Vec3 point);

    void configure(const Element& element) override;

protected:
    void onEnabled() override;
    void onDisabled() override;

    /// Keeps the body on its node's pose without changing what isKinematic() answers.
    void setHeld(bool held);
    bool isMoving() const { return moving_; }
    void setSpin(Vec3 spin);
    Vec3 center() const;

    /// Null unless the body is moving by a collider.
    solver::Shape* shape() const;
    const Pose& shapeInNode() const { return shapeInNode_; }
    virtual solver::Dynamics dynamics() const;

    /// Every moving body has its shape by now, and the solver is about to step.
    virtual void onStep(float /*seconds*/) {}

    /// Another body has run into this one.
    virtual void onStruck(const RigidBody& /*striker*/, Vec3 /*velocity*/, Vec3 /*point*/) {}

private:
    friend class Collider;
    friend class Simulation;

    void updateMoving();
    void wake();
    void followNode();
    void chooseCollider();
    void releaseCollider();
    std::optional<solver::Touch> beginStep(float seconds);
    void endStep(float seconds);
    void rebound();
    void show(float fraction);
    void rememberShown();

    bool kinematic_ = false;
    bool held_ = false;
    bool moving_ = false;
    Handle<Collider> collider_;

    Pose pose_;      // of the node, after the last step
    Pose previous_;  // before the last step
    Pose shown_;     // where the node was left; any difference is game code's doing
    Pose shapeInNode_;
    Vec3 velocity_{0};
    Vec3 spin_{0};
    Vec3 pendingTwist_{0};         // angular impulse for the next step
    Vec3 approach_{0};             // the velocity with which the last step began
    std::optional<Vec3> blocked_;  // the normal of what cut the last step short
};

/// For the physics module: the bodies that move by themselves, in the order in which they began to.
const std::vector<Handle<RigidBody>>& movingBodies();

}  // namespace platform
