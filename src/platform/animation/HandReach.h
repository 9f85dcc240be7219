#pragma once

#include <array>

#include "platform/scene/Node.h"

namespace platform {

enum class Hand { Left, Right };

/// Inverse kinematics for an animator's two arms. An arm is a hand node, its parent and its grandparent.
class HandReach {
public:
    HandReach() = default;
    /// Finds the nodes that the attributes "leftHand" and "rightHand" name.
    HandReach(Node& model, const Element& description);

    bool hasAny() const { return arms_[0].hand || arms_[1].hand; }

    /// The elbow keeps the side to which it is bent. A goal out of reach stretches the arm towards it.
    void reach(Hand hand, Vec3 goal, float weight);
    /// Undoes all reaching, which would otherwise add up on bones that no clip moves.
    void release();

private:
    struct Arm {
        Handle<Node> hand;
        Handle<Node> elbow;
        Handle<Node> shoulder;
        bool isBent = false;
        Quat elbowBefore = kNoRotation;
        Quat shoulderBefore = kNoRotation;
    };

    static Arm findArm(Node& model, const Element& description, std::string_view attribute);

    std::array<Arm, 2> arms_;
};

/// Turns `bone` the shortest way so that what lay towards `from` lies towards `to`; both are points in the world.
/// Unlike setting a world rotation, this is right in a mirrored model too.
void swingBone(Node& bone, Vec3 from, Vec3 to);

}  // namespace platform
