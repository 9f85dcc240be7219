#pragma once

#include <compare>
#include <cstdint>

namespace platform {

/// Every clock that the game may read. Times are seconds.
class Clocks {
public:
    /// The length of one fixed step.
    static constexpr float kFixedDelta = 0.02f;
    /// A longer frame moves game time on by only this much, so a stall never makes the world jump.
    static constexpr float kMaxDelta = 1.0f / 3;

    /// Game time since the start, at the beginning of this frame. It follows the time scale.
    float time() const { return static_cast<float>(time_); }
    /// Game time since the last frame.
    float delta() const { return delta_; }

    /// Real time since the start, at the beginning of this frame.
    float realTime() const { return static_cast<float>(realTime_); }
    /// Real time since the last frame.
    float realDelta() const { return realDelta_; }

    /// 0 before the first frame, 1 during it.
    int frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    /// Takes effect with the next frame. 0 stops game time.
    void setTimeScale(float scale);

    /// Milliseconds since 1970-01-01 UTC.
    int64_t utcMilliseconds() const;
    /// How far the local calendar is ahead of UTC, in seconds.
    int utcOffset() const;
    /// Whole seconds since 1970-01-01 00:00:00 of the local calendar.
    int64_t localSeconds() const;

    /// Leaves the system's clock: from now on the wall clock runs with real time from this local time.
    void setWallClock(int64_t localSeconds, int utcOffset = 0);

    /// Begins a frame. Called by the frame.
    void advance(float realDelta);
    /// Lets real time pass between frames, without any frame counting it: time spent in the background.
    void skip(float seconds) { realTime_ += seconds; }
    /// Takes one fixed step from the game time that has built up, if a whole one is there. Called by the frame.
    bool takeFixedStep();
    /// How much of the next fixed step has built up, from 0 to 1.
    float fixedStepFraction() const { return static_cast<float>(unsteppedTime_ / kFixedDelta); }

private:
    double time_ = 0;
    double realTime_ = 0;
    double unsteppedTime_ = 0;
    float delta_ = 0;
    float realDelta_ = 0;
    float timeScale_ = 1;
    int frameCount_ = 0;

    bool isWallClockSet_ = false;
    double utcAtRealZero_ = 0;
    int utcOffset_ = 0;
};

Clocks& clocks();

/// A moment on a calendar, in no particular zone.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    static DateTime fromSeconds(int64_t secondsSince1970);
    /// Fields beyond their range carry over: day 32 of January is February 1.
    int64_t toSeconds() const;
    /// 0 is Sunday.
    int dayOfWeek() const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace platform
