#pragma once

#include "support/game/GameDriver.h"

namespace support {

/// A plot of the orchard as a record holds it: planted that many seconds ago, or only owned with `plantedAgo` < 0.
struct Plot {
    int index = 1;
    int plantedAgo = -1;
    int lv = 1;
    int kiwitype = 0;
};

/// A returning player far enough for the orchard, who owns these plots and collected the shop `collectedAgo` seconds
/// ago (never, with 0).
void giveOrchard(GameDriver::PlayerData& player, const std::vector<Plot>& plots, int collectedAgo = 0);

/// Steps until a returning player sees the orchard tab, its floors built. Throws when that does not happen.
void openOrchard(GameDriver& game);

}  // namespace support
