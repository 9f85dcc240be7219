/*
 * Renders durations in seconds as unit texts or a clock, and computes the time left today or this
 * week and Unix times. Unit wording comes from configured texts, while the clock digits are
 * formatted here. No state is kept between calls.
 */
#include "meta/TimeToolManager.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"

namespace GameWorld::GameScripts::Manager {
namespace {

using TimeTool = TimeToolManager::TimeTool;

constexpr int kSunday = 7;

// Hours are not capped at a day: 90000 seconds give 25 hours, 0 minutes and 0 seconds.
struct ClockParts {
    explicit ClockParts(int s)
        : hours(s / TimeTool::Hour), minutes(s % TimeTool::Hour / TimeTool::Minute), seconds(s % TimeTool::Minute) {}

    int hours, minutes, seconds;
};

std::string secondsText(int seconds) {
    return GlobalConfigManager::getContent("ExtraTime_4", seconds);
}

}  // namespace

std::string TimeToolManager::GetHMSBySecondsStr2(int s) {
    const ClockParts clock(s);
    std::string text;
    if (clock.hours > 0) text += GlobalConfigManager::getContent("ExtraTime_2", clock.hours);
    if (clock.minutes > 0) text += GlobalConfigManager::getContent("ExtraTime_3", clock.minutes);
    if (clock.seconds > 0) text += secondsText(clock.seconds);
    return text;
}

// The comparisons are strict, so exactly 3600 seconds reads as 60 minutes and 3601 as 1 hour.
std::string TimeToolManager::GetHMSBySecondsStr3(int s) {
    if (s > TimeTool::Day) return GlobalConfigManager::getContent("ExtraTime_1", s / TimeTool::Day);
    if (s > TimeTool::Hour) return GlobalConfigManager::getContent("ExtraTime_6", s / TimeTool::Hour);
    if (s > TimeTool::Minute) return GlobalConfigManager::getContent("ExtraTime_3", s / TimeTool::Minute);
    return secondsText(s);
}

std::string TimeToolManager::GetHMSBySecondsStr4(int s, int num) {
    if (s == 0) return {};
    if (s < TimeTool::Minute) return secondsText(s);

    const ClockParts clock(s);
    std::vector<int> parts = {clock.minutes, clock.seconds};
    if (clock.hours > 0) parts.insert(parts.begin(), clock.hours);

    std::string text;
    // Parts are taken from the left: 3725 seconds with a num of 2 gives 01:02, without the
    // seconds.
    for (int i = 0; i < std::min(num, countOf(parts)); ++i) text += fmt::format("{}{:02}", i > 0 ? ":" : "", parts[i]);
    return text;
}

int TimeToolManager::GetResidueTime() {
    return GlobalFunction::getToNightTime();
}

int TimeToolManager::GetResidueTimeByWeek() {
    // On day 3, four whole days are added to the rest of today.
    return (kSunday - GlobalFunction::week()) * TimeTool::Day + GetResidueTime();
}

int64_t TimeToolManager::GetTimeStamp(const DateTime& dateTime, bool isLocal) {
    // With an offset of 7200, local noon becomes 10:00 universal time.
    return dateTime.toSeconds() - (isLocal ? clocks().utcOffset() : 0);
}

}  // namespace GameWorld::GameScripts::Manager
