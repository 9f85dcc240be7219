#pragma once

#include "platform/animation/Motion.h"
#include "platform/scene/Node.h"

namespace platform {

/// Writes a motion's values to the node that a target names. A target without a node is left out silently,
/// since models that share clips need not have every bone.
class NodeBinding {
public:
    /// What positions and rotations count from: the node as it is when it is bound, or its parent's origin.
    enum class Origin { Rest, Parent };

    NodeBinding(Node& root, const MotionTarget& target, Origin origin);

    void write(const Vec4& value);
    /// Puts the property back as it was found.
    void restore();
    /// For the copy of a node that `original` was moving.
    void takeRestFrom(const NodeBinding& original);

private:
    Handle<Node> node_;
    MotionTarget::Property property_;
    Origin origin_;
    Vec3 restPosition_ = kZero;
    Quat restRotation_ = kNoRotation;
    Vec3 restScale_ = kOne;
    bool isShownAtRest_ = true;
    Vec4 written_{0};
};

}  // namespace platform
