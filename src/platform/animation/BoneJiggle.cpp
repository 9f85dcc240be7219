#include "platform/animation/BoneJiggle.h"

#include "platform/animation/HandReach.h"
#include "platform/core/Clocks.h"

namespace platform {
namespace {

/// How far a tip may stray, as a share of its bone's length.
constexpr float kMostStray = 0.7f;

}  // namespace

REGISTER_COMPONENT(BoneJiggle);

void BoneJiggle::configure(const Element& description) {
    stiffness_ = description.number("stiffness", stiffness_);
    damping_ = description.number("damping", damping_);
    for (const Element& child : description.children) {
        Bone& bone = bones_.emplace_back();
        bone.node = node().findDeep(child.text("node"));
        bone.tip = child.vec3("tip");
        if (!bone.node) child.reject(fmt::format("names the unknown node \"{}\"", child.text("node")));
    }
}

void BoneJiggle::onDisabled() {
    for (Bone& bone : bones_) {
        straighten(bone);
        bone.position.reset();
        bone.velocity = kZero;
    }
}

void BoneJiggle::step() {
    for (Bone& bone : bones_) straighten(bone);
    for (Bone& bone : bones_) {
        if (bone.node) swing(bone, clocks().delta());
    }
}

// A bone that a clip has turned since is already free of the last bend.
void BoneJiggle::straighten(Bone& bone) {
    if (bone.node && bone.position && bone.node->localRotation() == bone.bent) bone.node->setLocalRotation(bone.unbent);
}

void BoneJiggle::swing(Bone& bone, float delta) const {
    const Vec3 wanted = bone.node->transformPoint(bone.tip);
    const Vec3 last = bone.position.value_or(wanted);
    // The implicit form of the spring is stable at any frame rate.
    bone.velocity += (wanted - last) * (stiffness_ * delta);
    bone.velocity /= 1 + damping_ * delta + stiffness_ * delta * delta;
    const float mostStray = kMostStray * glm::distance(bone.node->position(), wanted);
    bone.position = moveTowards(wanted, last + bone.velocity * delta, mostStray);

    bone.unbent = bone.node->localRotation();
    swingBone(*bone.node, wanted, *bone.position);
    bone.bent = bone.node->localRotation();
}

}  // namespace platform
