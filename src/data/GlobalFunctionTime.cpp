/*
 * Works out day and week differences, the time left today and duration texts from the local clock.
 * Days and weeks are compared by their first second, found by arithmetic on the count of seconds.
 * The text functions take durations, not moments, and treat negative ones as 0.
 */
#include <array>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "platform/core/Clocks.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kDaysPerWeek = 7;
// Largest first, as `TimeStr5` passes the remainder down; the position plus 1 is part of the text
// key.
constexpr std::array<int, 4> _timeNum = {kDay, kHour, kMinute, 1};

// Stored moments are already local, so no zone comes into any of this.
int64_t startOfDay(int64_t moment) {
    // The second modulo keeps moments before 0 right: -1 belongs to the day that starts at -86400.
    return moment - (moment % kDay + kDay) % kDay;
}

int daysSinceMonday(int64_t moment) {
    // Shifts the week so that day 1 becomes 0 and day 0 becomes 6.
    return (DateTime::fromSeconds(moment).dayOfWeek() + kDaysPerWeek - 1) % kDaysPerWeek;
}

int64_t startOfWeek(int64_t moment) {
    return startOfDay(moment) - int64_t{daysSinceMonday(moment)} * kDay;
}

// Smaller units are dropped, not rounded: 90061 seconds give 1 day and 1 hour.
std::string twoLargestUnits(int seconds, std::string_view keySuffix) {
    const auto key = [&](int largestUnit) { return fmt::format("time_{}{}", largestUnit, keySuffix); };
    if (seconds >= kDay) return GlobalConfigManager::getContent(key(1), seconds / kDay, seconds % kDay / kHour);
    if (seconds >= kHour) return GlobalConfigManager::getContent(key(2), seconds / kHour, seconds % kHour / kMinute);
    if (seconds >= kMinute) return GlobalConfigManager::getContent(key(3), seconds / kMinute, seconds % kMinute);
    return GlobalConfigManager::getContent(key(4), std::max(seconds, 0));
}

}  // namespace

int GlobalFunction::nowTime() {
    return static_cast<int>(clocks().localSeconds());
}

// Both differences count from a second past midnight, which makes the day or week after this one 0 as well.
int GlobalFunction::getDiffDaysFromTime(int time) {
    // Yesterday gives 86401 / 86400 = 1. Tomorrow gives -86399 / 86400, which truncates to 0.
    return static_cast<int>((startOfDay(clocks().localSeconds()) + 1 - startOfDay(time)) / kDay);
}

int GlobalFunction::getDiffWeekFromTime(int time) {
    return static_cast<int>((startOfWeek(clocks().localSeconds()) + 1 - startOfWeek(time)) /
                            (int64_t{kDaysPerWeek} * kDay));
}

// Counts to 23:59:59, so the day's last second gives 0.
int GlobalFunction::getToNightTime() {
    const int64_t now = clocks().localSeconds();
    return static_cast<int>(startOfDay(now) + kDay - 1 - now);
}

int GlobalFunction::week() {
    return daysSinceMonday(clocks().localSeconds()) + 1;
}

std::string GlobalFunction::TimeStr(int t) {
    t = std::max(t, 0);
    // Hours don't wrap at a day: 90000 shows as 25:00:00.
    return fmt::format("{:02}:{:02}:{:02}", t / kHour, t % kHour / kMinute, t % kMinute);
}

std::string GlobalFunction::TimeStr2(int t) {
    t = std::max(t, 0);
    return fmt::format("{:02}:{:02}", t / kMinute, t % kMinute);
}

std::string GlobalFunction::TimeStr3(int t) {
    return twoLargestUnits(t, "");
}

std::string GlobalFunction::TimeStr4(int t) {
    return twoLargestUnits(t, "_1");
}

// Units of 0 are left out: 3605 uses only `ExtraTime_2` and `ExtraTime_4`, and 0 gives an empty
// text.
std::string GlobalFunction::TimeStr5(int t) {
    std::string text;
    int rest = std::max(t, 0);
    for (int unit = 0; unit < countOf(_timeNum); ++unit) {
        const int value = rest / _timeNum[unit];
        rest %= _timeNum[unit];
        if (value != 0) text += GlobalConfigManager::getContent(fmt::format("ExtraTime_{}", unit + 1), value);
    }
    return text;
}

}  // namespace GameWorld::GameScripts::Manager
