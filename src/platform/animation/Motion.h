#pragma once

#include <compare>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

/// One property of one node that a clip moves.
struct MotionTarget {
    enum class Property { Rotation, Position, Scale, Shown };

    /// A name at any depth, a path, or "." for the player's own node.
    std::string node;
    Property property = Property::Rotation;

    /// The value that leaves the property as it was authored.
    Vec4 restValue() const { return {0, 0, 0, property == Property::Rotation ? 1 : 0}; }
    Vec4 blend(const Vec4& from, const Vec4& to, float share) const;

    auto operator<=>(const MotionTarget&) const = default;
};

/// The movement of a clip, worked out ahead for evenly spaced frames. Clips of many models share one.
struct Motion {
    static constexpr float kFrameRate = 30;

    /// A rotation is a quaternion, a position an offset, a scale its factor less one; x above 0 shows, below 0 hides.
    struct Channel {
        MotionTarget target;
        /// At least two, from the start to the very end.
        std::vector<Vec4> frames;

        Vec4 sample(float share) const;
    };

    float length = 1;
    bool loops = false;
    std::vector<Channel> channels;

    /// How far through its present lap it is after `seconds`, from 0 to 1.
    float shareAt(double seconds) const;
};

}  // namespace platform
