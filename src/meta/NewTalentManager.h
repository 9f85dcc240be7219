#pragma once

#include "Game.h"
#include "data/config/TalentCfg.h"

namespace GameWorld::GameScripts::Manager {

class PlayerData;

/// The talent tree, raised between fights with gold. The player does not choose: a draw that favours the talents that
/// lag behind does. (The talents of one fight are `TalentManager`'s.) What the table lacks answers null or 0.
class NewTalentManager {
public:
    static const TalentCfg::C_t_list_list* GetTalentCfg(int id);
    static const TalentCfg::C_t_list_list_level* GetTalentLvCfg(int id, int lv);
    static int GetTalentMaxLv(int id);
    static int GetTalentCurLv(int id);
    /// The row [_, attribute id, value] of a talent at that level.
    static const IntList* GetTalentAttr(int id, int lv);
    /// What all the player's talents give, by attribute id.
    static OrderedMap<int, int> GetTalentTotalAttr();

    /// The levels of all talents added up.
    static int GetLevels();
    static int GetLevels(const PlayerData& player);
    /// The gold that the next level-up costs.
    static int GetLevelCost();

    /// Draws the talent to raise, anew at each call. 0 when none can rise, which `showTip` tells the player.
    static int canLevelIdx(bool showTip);
    static bool canLv();
    /// Pays for a level-up. Answers the talent that rose, or 0.
    static int onLevelTalent();

    /// The talent that last rose from level 0.
    static inline int UnlockTalentIdx = 0;

private:
    static void onLevelTalentBack();
};

}  // namespace GameWorld::GameScripts::Manager
