#pragma once

#include "platform/scene/Node.h"
#include "support/game/GameDriver.h"

namespace support {

/// Stars for a chapter's stages: 3 for the first, then 2, 1, 3, 2, 1 ... for `cleared` stages.
std::vector<int> starsOfCleared(int cleared);

/// Loads the map of `chapter` without the fight entry screen over it, and shows it through its own camera as that
/// screen does. Throws when it does not load.
void showMap(Driver& driver, int chapter);

/// Switches the loaded map on and the main camera off, as the fight entry screen does when it shows.
void revealMap();

/// Where a map object is on the screen, in pixels from the bottom left, as a finger would tap it.
platform::Vec2 onScreen(const platform::Node& node);

}  // namespace support
