#pragma once

#include "platform/scene/Node.h"
#include "support/game/GameDriver.h"

namespace support {

/// Stars for a chapter's stages: 3 for the first, then 2, 1, 3, 2, 1 ... for `cleared` stages.
std::vector<int> starsOfCleared(int cleared);

/// Loads the map of `chapter` without the fight entry screen over it, and shows it through its own camera as that
/// screen does. Throws when it does not load.
void showMap(Driver& driver, int chapter);

/// Switches the loaded map on and the main camera off, and puts the story away, as the fight entry screen does when it
/// shows.
void revealMap();

/// For a returning player: steps until the lobby's map has come and the start-up picture has gone, which is when the
/// fight entry screen offers to resume a stored fight (and drops one without hit points). False when that does not
/// happen within `maxSeconds`.
bool waitForTheLobbyMap(Driver& driver, float maxSeconds = 10);

}  // namespace support
