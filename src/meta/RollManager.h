#pragma once

#include <vector>

#include "Game.h"
#include "data/config/ChapterAwards.h"

namespace GameWorld::GameScripts::Manager {

/// The lucky roll: a few spins a day, each paid with a video and followed by a cooldown. This draws the prize; the
/// wheel's screen grants it and counts the spin.
class RollManager {
public:
    static bool isOpen();

    /// Whether a cooldown runs, and its seconds left.
    static bool IsCd() { return _iscd; }
    static int Time() { return _time; }
    /// Works the cooldown out anew from the player record.
    static void UpdateTime();

    /// The prizes of the player's wheel, from 0.
    static std::vector<const C_c_rollreward*> GetRewards();
    /// The two groups of the wheel for a stage key, from 0.
    static const CfgList<C_c_chapterrollreward>& GetChapterRewards(int chapter);

    /// The video was watched: sends `ID_RollReward` with the segment drawn.
    static void OnRollHandler();
    /// The video failed.
    static void ShiBaiBack();

private:
    static void Pick();

    static inline int _time = 0;
    static inline bool _iscd = false;
};

}  // namespace GameWorld::GameScripts::Manager
