#pragma once

#include <optional>

#include "Game.h"
#include "platform/core/OrderedMap.h"

namespace GameWorld::GameScripts::Manager {

/// Hit points that a group of monsters shares for one fight, by their wave entries' `tk`: each of them takes its hits
/// from the group's, and the boss bar shows them. Absent until a group appears.
struct SharedHitPoints {
    static inline std::optional<OrderedMap<int, int>> maxima;
    static inline std::optional<OrderedMap<int, int>> current;
    /// The boss bar was shown for a group.
    static inline bool barShown = false;

    /// A new fight has no groups yet.
    static void clear() {
        maxima.reset();
        current.reset();
        barShown = false;
    }
};

}  // namespace GameWorld::GameScripts::Manager
