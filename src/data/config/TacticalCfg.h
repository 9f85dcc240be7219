#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Tactical packages: the grenades and traps carried into a fight.
struct TacticalCfg {
    struct C_t_cfg_level {
        int need = 0;  ///< progress that the level takes
        int add = 0;   ///< unused
        int buy = 0;   ///< gold price of one unit
        IntRows cost;  ///< rows [_, item id, count] paid to reach the level
        int damg = 0;  ///< damage figure of the description

        JSON_FIELDS(need, add, buy, cost, damg)
    };

    /// Only shown, in the lock text.
    struct C_t_cfg_unlock {
        int plevel = 0;  ///< a stage key, or with `blevel` a player level
        int blevel = 0;  ///< chapter * 100 + stage

        JSON_FIELDS(plevel, blevel)
    };

    /// The flight of a new package's icon to its button.
    struct C_t_cfg_fly {
        CfgText btn;     ///< "panel.child" that it flies to
        float durt = 0;  ///< seconds
        int ico = 0;     ///< picture number

        JSON_FIELDS(btn, durt, ico)
    };

    struct C_t_cfg {
        int show = 0;                   ///< 1: its row shows the level track
        int id = 0;                     ///< item id
        int hold = 0;                   ///< most units in the bag
        CfgList<C_t_cfg_level> level;   ///< by level
        CfgRef<C_t_cfg_unlock> unlock;  ///< lock text
        CfgText des;                    ///< text key, formatted with the damage
        int weight = 0;                 ///< draw weight among the equipped packages
        int recy = 0;                   ///< gold paid for a surplus unit
        CfgRef<C_t_cfg_fly> fly;        ///< first appearance
        int buf = 0;                    ///< buff that its hit gives

        JSON_FIELDS(show, id, hold, level, unlock, des, weight, recy, fly, buf)
    };

    CfgList<C_t_cfg> cfg;  ///< in display order

    JSON_FIELDS(cfg)
};

}  // namespace GameWorld::GameScripts::CfgByClass
