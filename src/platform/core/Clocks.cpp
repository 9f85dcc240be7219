/*
 * Keeps game time, real time and an optional replacement wall clock in one shared object. Real
 * time enters through advance, and the capped, scaled part of it collects until takeFixedStep
 * draws it off in equal steps. DateTime converts between seconds and calendar fields as if they
 * were UTC, so no time zone or summer time interferes.
 */
#include "platform/core/Clocks.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/Lasting.h"

namespace platform {
namespace {

std::tm calendarOf(int64_t seconds) {
    const std::time_t time = seconds;
    std::tm fields{};
    gmtime_r(&time, &fields);
    return fields;
}

}  // namespace

Clocks& clocks() {
    return lasting<Clocks>();
}

void Clocks::setTimeScale(float scale) {
    // A negative scale becomes 0, and so does NaN, because std::max keeps its first argument when
    // the comparison fails.
    timeScale_ = std::max(0.0f, scale);
}

int64_t Clocks::utcMilliseconds() const {
    using namespace std::chrono;
    if (isWallClockSet_) return std::llround((utcAtRealZero_ + realTime_) * 1000);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Clocks::utcOffset() const {
    if (isWallClockSet_) return utcOffset_;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

int64_t Clocks::localSeconds() const {
    return utcMilliseconds() / 1000 + utcOffset();
}

void Clocks::setWallClock(int64_t localSeconds, int utcOffset) {
    isWallClockSet_ = true;
    utcOffset_ = utcOffset;
    // With realTime_ at 50, local time 10000 and offset 3600 this stores 6350, so at real time 60
    // UTC reads 6410 seconds and the local clock 10010.
    utcAtRealZero_ = static_cast<double>(localSeconds - utcOffset) - realTime_;
}

void Clocks::advance(float realDelta) {
    ++frameCount_;
    realDelta_ = realDelta;
    realTime_ += realDelta;
    // The cap comes before the scale: a frame of 0.5 seconds at scale 2 gives about 0.67, not 1.
    delta_ = std::min(realDelta, kMaxDelta) * timeScale_;
    time_ += delta_;
    unsteppedTime_ += delta_;
}

bool Clocks::takeFixedStep() {
    if (unsteppedTime_ < kFixedDelta) return false;
    // The rest stays for later: 0.05 seconds yield two steps and keep 0.01.
    unsteppedTime_ -= kFixedDelta;
    return true;
}

DateTime DateTime::fromSeconds(int64_t secondsSince1970) {
    const std::tm fields = calendarOf(secondsSince1970);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

int64_t DateTime::toSeconds() const {
    std::tm fields{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - 1900};
    return timegm(&fields);
}

int DateTime::dayOfWeek() const {
    return calendarOf(toSeconds()).tm_wday;
}

}  // namespace platform
