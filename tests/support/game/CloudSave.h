#pragma once

#include "data/player/PlayerData.h"

namespace support {

/// A cloud copy that has come further than a new player: level 8 in stage 2-5, with five pieces worn.
platform::Ref<GameWorld::GameScripts::Manager::PlayerData> cloudCopy();

}  // namespace support
