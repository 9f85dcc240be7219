/*
 * Splits a throw into a rise to the apex and a fall from it, then derives the starting velocity
 * that `GetPosition` evaluates. `Init` resets everything except `isClampStartEnd`, which outlives
 * a restart.
 */
#include "fight/weapons/ParabolaPath.h"

#include <algorithm>
#include <cmath>

namespace GameWorld {

void ParabolaPath::Init(Vec3 start, Vec3 end, float height, float gravity) {
    m_start = start;
    m_end = end;
    m_height = height;
    m_gravity = gravity;
    m_time = 0;

    const float apex = std::max(start.y, end.y) + height;
    // From y 0 to y 0 with height 5 and gravity -10, each half takes sqrt(0.2 * 5) = 1 second.
    const auto timeToFall = [&](float to) { return std::sqrt(-2 / gravity * (apex - to)); };
    m_upTime = timeToFall(start.y);
    m_downTime = timeToFall(end.y);

    // A level throw without height takes no time at all.
    m_velocityStart = totalTime() > 0 ? (end - start) / totalTime() : kZero;
    // Replaces the straight-line y with the speed that gravity uses up exactly at the apex: 1
    // second at -10 needs 10.
    m_velocityStart.y = -m_upTime * gravity;
}

Vec3 ParabolaPath::GetPosition(float time) const {
    if (time == 0) return m_start;
    if (time == totalTime()) return m_end;
    return m_start + m_velocityStart * time + kUp * (m_gravity * time * time / 2);
}

void ParabolaPath::setTime(float time) {
    m_time = isClampStartEnd ? std::clamp(time, 0.0f, totalTime()) : time;
}

}  // namespace GameWorld
