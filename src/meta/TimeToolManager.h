#pragma once

#include <string>

#include "Game.h"
#include "platform/core/Clocks.h"

namespace GameWorld::GameScripts::Manager {

/// The texts of countdowns, and the time left in the day and the week. Durations are seconds.
class TimeToolManager {
public:
    struct TimeTool {
        static constexpr int Second = 1;
        static constexpr int Minute = 60;
        static constexpr int Hour = 60 * Minute;
        static constexpr int Day = 24 * Hour;
    };

    /// Hours, minutes and seconds, without those that are 0: "1h 5s".
    static std::string GetHMSBySecondsStr2(int s);
    /// Only the largest unit that it exceeds: "2h".
    static std::string GetHMSBySecondsStr3(int s);
    /// A clock of at most `num` parts, from the first that is not 0: "01:02:05". Under a minute it reads "45s".
    static std::string GetHMSBySecondsStr4(int s, int num);

    /// Until 23:59:59 today.
    static int GetResidueTime();
    /// Until 23:59:59 on Sunday.
    static int GetResidueTimeByWeek();

    /// The Unix time of a moment given in universal time, or with `isLocal` on the local calendar.
    static int64_t GetTimeStamp(const DateTime& dateTime, bool isLocal = false);
};

}  // namespace GameWorld::GameScripts::Manager
