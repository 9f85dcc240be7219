#pragma once

#include "Game.h"

namespace GameWorld::GameScripts::Manager {

/// Decides whether a piece of story talk is shown, and opens its panel with `Params{number, completion}`.
///
/// | talk id | shows |
/// |---|---|
/// | 1 to 999 | that dialogue, unless it leads to a guide that is complete |
/// | 1003 | the level's fly-in, which ends with dialogue 3 and then starts the fight |
/// | 1000 to 1999 | dialogue id - 1000, only while the stage has no star |
/// | 2000 to 2999 | bubble id - 2000, likewise |
/// | from 3000 | nothing |
class TalkManager {
public:
    /// False when the talk is skipped. `complete` runs when the panel closes, or at once on a stage with a star;
    /// otherwise it never runs.
    static bool talk(int talk_id, const Action& complete = {});
    /// For callers that wait: `next` runs exactly once, after the talk, or at once when nothing is shown.
    /// Only the fly-in drops it, since that carries the fight on by itself.
    static void talkThen(int talk_id, const Action& next);

    /// Starts the first dialogue whose stage has just the stars that it asks for.
    static void OnTrigger();
};

}  // namespace GameWorld::GameScripts::Manager
