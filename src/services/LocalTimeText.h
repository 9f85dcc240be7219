/*
 * Formats the platform clock's local seconds as text, padding the fields after the year to two
 * digits, so 9:05:03 reads 09:05:03.
 */
#pragma once

#include <string>

#include "Game.h"
#include "platform/core/Clocks.h"

namespace GameWorld::GameScripts::Manager {

/// The local date and time, as "2024-05-15 12:00:00".
inline std::string localTimeText() {
    const DateTime now = DateTime::fromSeconds(clocks().localSeconds());
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

}  // namespace GameWorld::GameScripts::Manager
