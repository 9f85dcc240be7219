#pragma once

#include <string>
#include <vector>

#include "data/player/AwardRows.h"

namespace support {

/// What a win of stage `stage` (a stage key) paid, against what its entry screen's drops promise in the sense that each
/// states: every win, the first win, a chance, or at least. Also what was paid that the screen did not promise. Empty
/// when they agree.
std::vector<std::string> brokenPromises(int stage, bool firstWin,
                                        const GameWorld::GameScripts::Manager::AwardRows& paid);
/// The stars of a won stage against its goals: no more than the goals, and one for each goal met. Empty when they
/// agree.
std::vector<std::string> starFaults(int stage, int stars);

}  // namespace support
