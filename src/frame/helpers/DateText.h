/*
 * Formats a date and time as text of fixed-width fields, so that within four-digit years it sorts
 * by time.
 */
#pragma once

#include "Game.h"
#include "platform/core/Clocks.h"

namespace LauncherManager::Helpers {

/// "2024-05-15 08:30:00", for logs.
inline std::string dateText(const DateTime& time) {
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

}  // namespace LauncherManager::Helpers
