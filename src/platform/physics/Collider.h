#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Hull.h"
#include "platform/scene/Component.h"

// Shapes that rays, overlaps and bodies can meet. A collider follows its node's place, scale and layer, and counts only
// while it is enabled and its node is active.
namespace platform {

class RigidBody;
namespace solver {
class Shape;
}  // namespace solver

/// Content attributes of every kind: center, trigger.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger stops nothing. Rays and overlaps still find it, and its node's listeners hear what enters it.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);

    /// The body on this node or on its nearest ancestor that has one; empty when there is none.
    Handle<RigidBody> body() const;

    /// The collider as it stands in the world now.
    Hull hull() const;
    Bounds bounds() const { return hull().bounds(); }

    /// From now on the two pass through each other.
    void ignore(Collider& other);
    bool ignores(const Collider& other) const;

    /// Grows with every activation of any collider: it orders results, and tells a pooled collider's lives apart.
    uint64_t serial() const { return serial_; }

    void configure(const Element& element) override;

protected:
    /// The shape at the given world scale, round the origin.
    virtual Hull sized(Vec3 scale) const = 0;

    void onEnabled() override;
    void onDisabled() override;
    void onNodeMoved() override;
    void onLayerChanged() override { onNodeMoved(); }

private:
    friend class RigidBody;
    friend class Simulation;
    friend void refreshColliders();

    void refresh();

    Vec3 center_{0};
    bool trigger_ = false;
    bool stale_ = false;
    uint64_t serial_ = 0;
    std::vector<Handle<Collider>> ignored_;
    Handle<RigidBody> mover_;  // set while a body moves by this collider

    /// What `shape_` was made from.
    std::unique_ptr<solver::Shape> shape_;
    Hull madeHull_;
    int madeLayer_ = 0;
};

/// Content: size="1 1 1".
class BoxCollider : public Collider {
public:
    void configure(const Element& element) override;

private:
    Hull sized(Vec3 scale) const override;

    Vec3 size_{1};
};

/// Content: radius="0.5". It takes the largest of its node's scales.
class SphereCollider : public Collider {
public:
    void configure(const Element& element) override;

private:
    Hull sized(Vec3 scale) const override;

    float radius_ = 0.5f;
};

/// Content: radius="0.5" height="2" (from tip to tip) axis="y".
class CapsuleCollider : public Collider {
public:
    void configure(const Element& element) override;

private:
    Hull sized(Vec3 scale) const override;

    float radius_ = 0.5f;
    float height_ = 2;
    int axis_ = 1;
};

/// For the physics module: brings the solver up to date with the colliders that have changed.
void refreshColliders();

/// For the physics module: the triggers that are in the world.
const std::vector<Handle<Collider>>& activeTriggers();

}  // namespace platform
