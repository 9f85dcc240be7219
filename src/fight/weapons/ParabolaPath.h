#pragma once

#include "Game.h"

namespace GameWorld {

/// The arc of something thrown from one point to another. Times are seconds of flight.
class ParabolaPath : public Shared {
public:
    ParabolaPath(Vec3 start, Vec3 end, float height, float gravity) { Init(start, end, height, gravity); }

    /// Starts a new arc. `height`, that of the apex above the higher end, must not be negative; `gravity` must be.
    void Init(Vec3 start, Vec3 end, float height, float gravity);

    /// Exactly the end at the total time; beyond that it falls on.
    Vec3 GetPosition(float time) const;
    /// Moves `position` along the arc.
    void setTime(float time);

    Vec3 start() const { return m_start; }
    Vec3 end() const { return m_end; }
    Vec3 top() const { return GetPosition(m_upTime); }
    float height() const { return m_height; }
    float gravity() const { return m_gravity; }
    float upTime() const { return m_upTime; }
    float downTime() const { return m_downTime; }
    float totalTime() const { return m_upTime + m_downTime; }
    Vec3 velocityStart() const { return m_velocityStart; }
    float time() const { return m_time; }
    Vec3 position() const { return GetPosition(m_time); }

    /// Keeps `setTime` between the start and the end.
    bool isClampStartEnd = false;

private:
    Vec3 m_start = kZero;
    Vec3 m_end = kZero;
    float m_height = 0;
    float m_gravity = 0;
    float m_upTime = 0;
    float m_downTime = 0;
    Vec3 m_velocityStart = kZero;
    float m_time = 0;
};

}  // namespace GameWorld
