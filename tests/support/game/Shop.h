#pragma once

#include "data/config/CfgTypes.h"

namespace support {

/// A prize row of the super chest whose item is of a quality that bursts over the whole screen.
const GameWorld::IntList& epicSuperChestPrize();

}  // namespace support
