#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// The talent tree, learnt between fights. The talents bought inside a fight are in `FightCfg`.
struct TalentCfg {
    struct C_t_list_list_level {
        IntRows attr;      ///< [_, [_, attribute id, value]]
        float cd = 0;      ///< unused
        IntList cbuf;      ///< [_, buff id, value] of an effect that is no attribute
        CfgText des;       ///< text key
        CfgText des2;      ///< text key of the effect at the highest level
        CfgText des3;      ///< text key of the effect's name
        bool fpv = false;  ///< unused

        JSON_FIELDS(attr, cd, cbuf, des, des2, des3, fpv)
    };

    /// One talent.
    struct C_t_list_list {
        CfgText n;                           ///< text key of the name
        int ico = 0;                         ///< icon id
        int q = 0;                           ///< quality
        CfgList<C_t_list_list_level> level;  ///< by level

        JSON_FIELDS(n, ico, q, level)
    };

    /// A group that the next talent is drawn from.
    struct C_t_list_lib_list {
        int weight = 0;  ///< weight lost per level above the group's lowest
        IntRows list;    ///< rows [_, talent id, weight]

        JSON_FIELDS(weight, list)
    };

    /// A tier of the draw.
    struct C_t_list_lib {
        int c = 0;                        ///< total talent level from which it applies
        int c2 = 0;                       ///< lead of group 1 at which group 2 starts to be drawn
        float c3 = 0;                     ///< chance of group 2 per further level of lead
        CfgList<C_t_list_lib_list> list;  ///< [_, group 1, group 2]

        JSON_FIELDS(c, c2, c3, list)
    };

    CfgList<C_t_list_list> list;    ///< by talent id
    IntList cost;                   ///< gold, by the number of the level-up to come
    IntList list_sort;              ///< talent ids in display order
    CfgList<C_t_list_lib> num_lib;  ///< tiers, rising

    JSON_FIELDS(list, cost, list_sort, num_lib)
};

}  // namespace GameWorld::GameScripts::CfgByClass
