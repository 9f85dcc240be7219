#pragma once

#include <optional>

#include "Game.h"
#include "platform/core/OrderedMap.h"

namespace GameWorld::GameScripts::Manager {

/// Hit points that a group of monsters shares for one fight, by their wave entries' `tk`: each of them takes its hits
/// from the group's, and the boss bar shows them. Absent until a group appears.
struct SharedHitPoints {
    static inline std::optional<OrderedMap<int, int>> MonsterTotalMaxHp;
    static inline std::optional<OrderedMap<int, int>> MonsterTotalCurHp;
    /// The boss bar was shown for a group.
    static inline bool showedHp = false;

    /// A new fight has no groups yet.
    static void ClearTotalHP() {
        MonsterTotalMaxHp.reset();
        MonsterTotalCurHp.reset();
        showedHp = false;
    }
};

}  // namespace GameWorld::GameScripts::Manager
