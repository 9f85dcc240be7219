#pragma once

#include "support/game/GameDriver.h"

namespace support {

/// Steps until a returning player sees the main menu over the chapter map, the start-up picture gone. Throws when
/// that does not happen.
void waitForLobby(GameDriver& game);

}  // namespace support
