/*
 * Measures a path once and then finds points on it by distance. The constructor stores how far
 * each point lies from the start, curveThrough hands it the samples of a smooth curve, and pointAt
 * searches those distances.
 */
#include "platform/core/Polyline.h"

#include <algorithm>

#include "platform/core/Failure.h"

namespace platform {
namespace {

Vec3 catmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 linear = to - before;
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (linear + t * (square + t * cube));
}

}  // namespace

Polyline::Polyline(std::vector<Vec3> points) : points_(std::move(points)), distances_{0} {
    if (points_.empty()) fail("A path needs a point");
    for (size_t i = 1; i < points_.size(); ++i) {
        distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
    }
}

Polyline Polyline::curveThrough(const std::vector<Vec3>& points, int samplesPerSegment) {
    if (points.size() < 3) return Polyline(points);
    const size_t last = points.size() - 1;
    std::vector<Vec3> samples;
    for (size_t i = 0; i < last; ++i) {
        // An end segment has no outer neighbour, so its own end point stands in for it.
        const Vec3 before = points[i > 0 ? i - 1 : 0];
        const Vec3 after = points[std::min(i + 2, last)];
        // Stops short of t = 1, because the next segment begins with that point. Three points with
        // 4 samples each give 2 * 4 + 1 = 9.
        for (int sample = 0; sample < samplesPerSegment; ++sample) {
            const float t = static_cast<float>(sample) / static_cast<float>(samplesPerSegment);
            samples.push_back(catmullRom(before, points[i], points[i + 1], after, t));
        }
    }
    samples.push_back(points.back());
    return Polyline(std::move(samples));
}

Vec3 Polyline::pointAt(float share) const {
    const float distance = clamp01(share) * length();
    // Finds the first distance strictly greater, so repeated points never cause a division by
    // zero: in 0, 3, 3, 7 a distance of 3 picks the stretch from 3 to 7.
    const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    if (next >= points_.size()) return points_.back();
    const float along = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return lerp(points_[next - 1], points_[next], along);
}

}  // namespace platform
