#pragma once

#include "Game.h"

namespace GameWorld::UI::Panel {

/// Shows what the player has just been given. Its parameter is an `AwardRows`.
class DItemGetPanel {
public:
    static constexpr const char* NAME = "DItemGetPanel";

    /// With 0 the rows are [id, count]; with 1 they are [_, id, count] and begin at row 1.
    static inline int startIndex = 0;
    /// Every count is shown this many times over.
    static inline int doubleNum = 1;
};

}  // namespace GameWorld::UI::Panel
