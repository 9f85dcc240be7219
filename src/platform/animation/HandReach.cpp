/*
 * Bends a two-bone arm so that its hand touches a goal. `reach` saves the arm's pose, works out
 * where the elbow belongs, and turns first the shoulder and then the elbow with `swingBone`.
 * `release` puts the saved rotations back, after which the next `reach` saves afresh.
 */
#include "platform/animation/HandReach.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr float kShortestReach = 0.001f;

/// Where the elbow must be for the hand to touch `goal`.
Vec3 elbowFor(Vec3 shoulder, Vec3 elbow, Vec3 hand, Vec3 goal) {
    const float upper = glm::distance(shoulder, elbow);
    const float lower = glm::distance(elbow, hand);
    // No longer than the straight arm, and never zero, because it is divided by below.
    const float reach = std::max(std::min(glm::distance(shoulder, goal), upper + lower), kShortestReach);
    // The law of cosines gives how far along the line to the goal the elbow lies. With both bones
    // 0.3 long and a reach of 0.4 that is 0.2, and about 0.22 to the side. The clamp keeps the
    // square root below from going negative.
    const float along = std::clamp((upper * upper - lower * lower + reach * reach) / (2 * reach), -upper, upper);

    const Vec3 line = normalized(goal - shoulder);
    Vec3 side = normalized(elbow - shoulder - line * glm::dot(elbow - shoulder, line));
    // A straight arm shows no side to bend to, so one is chosen.
    if (isZero(side)) side = lookRotation(line) * -kUp;
    return shoulder + line * along + side * std::sqrt(upper * upper - along * along);
}

}  // namespace

void swingBone(Node& bone, Vec3 from, Vec3 to) {
    const auto direction = [&](Vec3 point) {
        // Both points are compared in the parent's space, where the local rotation applies.
        return (bone.parent() ? bone.parent()->inverseTransformPoint(point) : point) - bone.localPosition();
    };
    bone.setLocalRotation(fromToRotation(direction(from), direction(to)) * bone.localRotation());
}

HandReach::HandReach(Node& model, const Element& description)
    : arms_{findArm(model, description, "leftHand"), findArm(model, description, "rightHand")} {}

HandReach::Arm HandReach::findArm(Node& model, const Element& description, std::string_view attribute) {
    Arm arm;
    if (!description.has(attribute)) return arm;
    arm.hand = model.findDeep(description.text(attribute));
    if (arm.hand) arm.elbow = arm.hand->parent();
    if (arm.elbow) arm.shoulder = arm.elbow->parent();
    if (!arm.shoulder) description.reject(fmt::format("has no arm that ends in \"{}\"", description.text(attribute)));
    return arm;
}

void HandReach::reach(Hand hand, Vec3 goal, float weight) {
    Arm& arm = arms_[static_cast<size_t>(hand)];
    if (!arm.hand || !arm.elbow || !arm.shoulder) return;
    // Only the first reach since a release saves the pose; a later one would save an arm already
    // bent.
    if (!std::exchange(arm.isBent, true)) {
        arm.elbowBefore = arm.elbow->localRotation();
        arm.shoulderBefore = arm.shoulder->localRotation();
    }
    const Vec3 target = lerp(arm.hand->position(), goal, weight);
    const Vec3 elbow = arm.elbow->position();
    swingBone(*arm.shoulder, elbow, elbowFor(arm.shoulder->position(), elbow, arm.hand->position(), target));
    // The hand's position is read anew, since turning the shoulder has moved it.
    swingBone(*arm.elbow, arm.hand->position(), target);
}

void HandReach::release() {
    for (Arm& arm : arms_) {
        if (!std::exchange(arm.isBent, false) || !arm.elbow || !arm.shoulder) continue;
        arm.elbow->setLocalRotation(arm.elbowBefore);
        arm.shoulder->setLocalRotation(arm.shoulderBefore);
    }
}

}  // namespace platform
