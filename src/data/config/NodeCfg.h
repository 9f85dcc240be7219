#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Numbers of the analytics funnel's steps.
struct NodeCfg {
    /// The steps of one max wave.
    struct C_chapter_list {
        int s = 0;      ///< started
        int e = 0;      ///< ended
        IntList k;      ///< by the number of kills
        int shop1 = 0;  ///< shop shown
        int shop2 = 0;  ///< shop left
        int kong1 = 0;  ///< air drop arrived
        int kong2 = 0;  ///< air drop shown
        int kong3 = 0;  ///< air drop taken

        JSON_FIELDS(s, e, k, shop1, shop2, kong1, kong2, kong3)
    };

    /// The steps of one stage.
    struct C_chapter {
        CfgList<C_chapter_list> wave;  ///< one row for every max wave
        IntList win;                   ///< [_, won, victory screen shown, closed]
        IntRows loading;               ///< rows [_, seconds of loading, step]
        int map = 0;                   ///< level loaded
        IntList enter;                 ///< [_, entry screen opened, fight started]

        JSON_FIELDS(wave, win, loading, map, enter)
    };

    CfgMap<int, C_chapter> chapter;            ///< by stage key
    CfgMap<std::string, CfgText> attribution;  ///< unused
    CfgMap<int, CfgText> advName;              ///< video reward type to its analytics name

    JSON_FIELDS(chapter, attribution, advName)
};

}  // namespace GameWorld::GameScripts::CfgByClass
