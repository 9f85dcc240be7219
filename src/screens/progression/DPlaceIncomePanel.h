#pragma once

#include "Game.h"

namespace GameWorld::UI::Panel {

/// Pays out what the shop has earned.
class DPlaceIncomePanel {
public:
    static constexpr const char* NAME = "DPlaceIncomePanel";

    /// The tutorial's first income has been paid, and its talk waits for the reward screen to close.
    static inline bool guide = false;
};

}  // namespace GameWorld::UI::Panel
