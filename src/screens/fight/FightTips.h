#pragma once

#include "Game.h"
#include "platform/core/Callback.h"
#include "platform/core/Handle.h"

namespace platform::ui {
class Transition;
}

namespace GameWorld::UI::Panel {

/// The short texts that come and fade over a fight (a dodge, a talent gained, a revive, what the next wave brings)
/// show one at a time, whichever panel shows them: two at once are read as neither. A new one ends the one on screen
/// at once, as if it had played out, its completion and all.
class FightTips {
public:
    /// Plays `tip`, the transition that brings a tip in and fades it out, in place of the one that is playing.
    static void play(ui::Transition& tip, Action onComplete = nullptr);
};

}  // namespace GameWorld::UI::Panel
