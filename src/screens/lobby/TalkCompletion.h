#pragma once

#include "Game.h"

namespace GameWorld::UI::Panel {

/// The completion of a talk opened over one still showing. The earlier caller still waits for its own (a stage that
/// ends or starts after its talk), so both run when the screen hides, the earlier first.
inline Action keepingEarlier(Action earlier, Action later) {
    if (!earlier) return later;
    if (!later) return earlier;
    return {forever, [earlier = std::move(earlier), later = std::move(later)] {
                earlier();
                later();
            }};
}

}  // namespace GameWorld::UI::Panel
