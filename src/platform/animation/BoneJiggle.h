#pragma once

#include <optional>

#include "platform/animation/Animation.h"
#include "platform/scene/Node.h"

namespace platform {

/// Lets bones lag behind their model on a spring, on top of whatever animates them. Switch it with `setEnabled`.
///
///     <BoneJiggle stiffness="120" damping="8"> <bone node="Claw" tip="0 0 .3"/> </BoneJiggle>
///
/// `tip` is the end that swings, in the bone's own space. List parents before their children.
class BoneJiggle final : public MotionComponent {
public:
    BoneJiggle() : MotionComponent(MotionStage::Jiggles) {}

private:
    struct Bone {
        Handle<Node> node;
        Vec3 tip = kZero;
        /// Where the tip is in the world; nothing until the first step.
        std::optional<Vec3> position;
        Vec3 velocity = kZero;
        Quat unbent = kNoRotation;
        Quat bent = kNoRotation;
    };

    void configure(const Element& description) override;
    void onDisabled() override;
    void step() override;

    static void straighten(Bone& bone);
    void swing(Bone& bone, float delta) const;

    std::vector<Bone> bones_;
    float stiffness_ = 120;
    float damping_ = 8;
};

}  // namespace platform
