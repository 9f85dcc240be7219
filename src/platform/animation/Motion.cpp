/*
 * Reads baked motion at any moment, by turning seconds into a share of the lap and blending the
 * two nearest frames.
 */
#include "platform/animation/Motion.h"

#include <algorithm>
#include <cmath>

namespace platform {

Vec4 MotionTarget::blend(const Vec4& from, const Vec4& to, float share) const {
    if (property == Property::Shown) return share < 0.5f ? from : to;
    if (property != Property::Rotation) return from + (to - from) * share;
    // A quaternion and its negative are the same rotation; the nearer one avoids the long way
    // round.
    const Vec4 nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from + (nearer - from) * share);
}

Vec4 Motion::Channel::sample(float share) const {
    const float place = share * static_cast<float>(frames.size() - 1);
    // At share 1 this stays on the last pair, so `frame + 1` exists.
    const size_t frame = std::min(static_cast<size_t>(place), frames.size() - 2);
    return target.blend(frames[frame], frames[frame + 1], place - static_cast<float>(frame));
}

float Motion::shareAt(double seconds) const {
    const double laps = seconds / length;
    return clamp01(static_cast<float>(loops ? laps - std::floor(laps) : laps));
}

}  // namespace platform
