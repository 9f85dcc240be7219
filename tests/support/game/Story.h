#pragma once

#include "support/game/GameDriver.h"

namespace support {

/// A new player's first screen is the opening story, which lies over everything else. Waits for it and puts it away,
/// for tests of other screens that start from a new player.
void dismissStory(GameDriver& game);

}  // namespace support
