#pragma once

#include <map>

#include "Game.h"

namespace GameWorld::GameScripts::Manager {

/// Whether a button shows its red dot. Some rules walk whole tables, so an answer is kept until it is marked stale.
class RedManager {
public:
    /// The panel table names these by number.
    enum RedDef : int {
        EquipCombie = 1,  ///< equipment can be combined
        ChapterAwd,       ///< the next campaign milestone can be claimed
        WearEquip,
        BodyEquipLvStar,
        ActiveFruit,
        TalentLv = 7,
        BodyEquipStar,
        Mail,
        BodyEquipLv,
        ItemCom,
        chapterAward,  ///< a star box can be claimed
        milkSkin,
    };

    /// What happened, for `resetRed`. A gain can only light a dot, and a loss can only put it out.
    static constexpr int kChanged = 0;
    static constexpr int kGained = 1;
    static constexpr int kLost = -1;

    static bool hasRed(int type);
    /// Drops the kept answer, unless a change of this kind cannot alter it.
    static void resetRed(int type, int state);
    /// Drops every answer, for when the player record is replaced.
    static void forgetAll();

private:
    /// A kind without an entry is stale.
    static inline std::map<int, bool> _redState;
};

}  // namespace GameWorld::GameScripts::Manager
