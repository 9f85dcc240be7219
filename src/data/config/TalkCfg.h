#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Story talk.
struct TalkCfg {
    /// What starts a talk by itself; read from its first line.
    struct C_t_cfg_con {
        IntList level;  ///< [_, stage key, stars]

        JSON_FIELDS(level)
    };

    /// One line.
    struct C_t_cfg {
        int ty = 0;               ///< 1: the left portrait speaks; else the right one
        CfgText n;                ///< text key of the speaker's name
        CfgText ct;               ///< text key of the line
        float t = 0;              ///< seconds until it advances; 0 waits for a tap
        int ot = 0;               ///< unused
        int Img1 = 0;             ///< role of the left portrait; in a bubble, an icon id
        int Img2 = 0;             ///< role of the right portrait
        CfgRef<C_t_cfg_con> con;  ///< trigger
        int guide = 0;            ///< guide started after this line
        int node = 0;             ///< funnel step logged when shown
        int node2 = 0;            ///< funnel step logged when typed out

        JSON_FIELDS(ty, n, ct, t, ot, Img1, Img2, con, guide, node, node2)
    };

    CfgList<CfgList<C_t_cfg>> cfg;   ///< lines by dialogue
    CfgList<CfgList<C_t_cfg>> cfg2;  ///< lines by bubble talk
    TextList cfg3;                   ///< text keys of the shopkeeper's greetings
    IntMap scale;                    ///< role to the scale of its portrait

    JSON_FIELDS(cfg, cfg2, cfg3, scale)
};

}  // namespace GameWorld::GameScripts::CfgByClass
