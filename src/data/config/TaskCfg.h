#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Daily and growth tasks.
struct TaskCfg {
    struct C_t_type {
        CfgText des;  ///< text key, formatted with the target

        JSON_FIELDS(des)
    };

    /// A chest of the daily points bar.
    struct C_t_pawd {
        int mail = 0;              ///< mail that carries it when left unclaimed
        int point = 0;             ///< points needed
        CfgMap<int, IntRows> awd;  ///< lowest player level to award rows, rising

        JSON_FIELDS(mail, point, awd)
    };

    /// A task has one of the two.
    struct C_t_task_condition {
        IntList count;  ///< [_, _, target]
        IntList level;  ///< [_, _, stage key, stars]

        JSON_FIELDS(count, level)
    };

    struct C_t_task {
        int plevel = 0;                        ///< player level that unlocks a daily task
        int show = 0;                          ///< display order * 1000 + task kind
        int point = 0;                         ///< activity points it pays
        CfgRef<C_t_task_condition> condition;  ///< its goal
        IntRows awd;                           ///< award rows
        CfgText go;                            ///< panel where it can be done

        JSON_FIELDS(plevel, show, point, condition, awd, go)
    };

    /// An award for lifetime activity.
    struct C_t_active {
        int v = 0;    ///< points needed
        IntRows awd;  ///< award rows

        JSON_FIELDS(v, awd)
    };

    CfgMap<int, C_t_type> type;             ///< by task kind
    CfgList<C_t_pawd> pawd;                 ///< daily chests
    CfgMap<int, CfgList<C_t_task>> day;     ///< task kind to [_, daily task]; key 999 is skipped
    CfgMap<int, CfgList<C_t_task>> main;    ///< task kind to its growth tiers; likewise
    CfgMap<int, CfgList<C_t_task>> plugin;  ///< plugin index to [_, task]
    CfgList<C_t_active> active;             ///< in rising order of `v`

    JSON_FIELDS(type, pawd, day, main, plugin, active)
};

}  // namespace GameWorld::GameScripts::CfgByClass
