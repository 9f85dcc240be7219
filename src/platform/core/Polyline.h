#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

/// Straight lines through at least one point, walked by distance.
class Polyline {
public:
    explicit Polyline(std::vector<Vec3> points);

    /// A Catmull-Rom curve through `points`, with each stretch cut into `samplesPerSegment` lines.
    static Polyline curveThrough(const std::vector<Vec3>& points, int samplesPerSegment);

    const std::vector<Vec3>& points() const { return points_; }
    float length() const { return distances_.back(); }

    /// The point at a share of the length, clamped to the ends.
    Vec3 pointAt(float share) const;

private:
    std::vector<Vec3> points_;
    std::vector<float> distances_;
};

}  // namespace platform
