#pragma once

#include "platform/animation/Animation.h"
#include "platform/scene/Node.h"

namespace platform {

struct Lens {
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 200;
};

/// A viewpoint that a `CameraBrain` can show. Without targets it looks from wherever its node is put.
/// Of those that are running the highest priority is live, and among equals the one that became active last.
///
///     <VirtualCamera priority="10" fov="60" near=".1" far="200"/>
class VirtualCamera final : public MotionComponent {
public:
    int priority = 10;
    Lens lens;

    /// Its node is kept at `followOffset` from this one. The offset turns with the target's heading, but never tilts.
    Handle<Node> follow;
    Vec3 followOffset = kZero;

    /// Its node is turned, upright, to the point at `aimOffset` from this one. The offset turns with the target.
    Handle<Node> lookAt;
    Vec3 aimOffset = kZero;

    VirtualCamera() : MotionComponent(MotionStage::VirtualCameras) {}

    /// Empty when none is running.
    static Handle<VirtualCamera> live();

private:
    void configure(const Element& description) override;
    void onEnabled() override;
    void step() override;
};

}  // namespace platform
