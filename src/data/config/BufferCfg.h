#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Buffs: timed states on a fighting actor.
struct BufferCfg {
    struct C_b_cfg {
        int id = 0;                 ///< equals the row's index
        float ct = 0;               ///< duration in seconds; 0 ticks once and ends
        float ct_x = 0;             ///< above 0: the duration grows with the buff's level
        float inte = 0;             ///< seconds between ticks; 0 ticks every frame
        int hp = 0;                 ///< hit points per tick; negative hurts
        float hp_x = 0;             ///< above 0: `hp` grows with the buff's level
        IntMap att;                 ///< attributes that the holder gains meanwhile
        int begef = 0;              ///< effect played at the start
        int endef = 0;              ///< end effect; nothing plays it
        CfgText mat;                ///< material that a monster wears meanwhile
        int ty = 0;                 ///< who gets `exb`: 0 the holder, 1 whom the holder strikes
        int exb = 0;                ///< extra buff passed on by a hit
        int sm = 0;                 ///< special type; not 0: never ticks
        int ico = 0;                ///< icon in the buff list
        int at = 0;                 ///< animator state that a monster plays at each tick
        CfgText des;                ///< text key of the description
        int sh = 0;                 ///< shield points
        int icon = 0;               ///< icon in the top bar
        float cd = 0;               ///< seconds before the same holder can get it again
        int calc = 0;               ///< 1: tick damage comes from the player's attack
        bool change = false;        ///< `mat` replaces the texture too
        int md = 0;                 ///< category: 1 frozen, 2 burning, 3 immune, 4 paralysed
        IntList re;                 ///< [_, ids of the buffs that this one removes...]
        bool un_grass = false;      ///< used by a monster's reaction to burning
        bool use_itemkill = false;  ///< its kills count as kills by a tactical item

        JSON_FIELDS(id, ct, ct_x, inte, hp, hp_x, att, begef, endef, mat, ty, exb, sm, ico, at, des, sh, icon, cd, calc,
                    change, md, re, un_grass, use_itemkill)
    };

    CfgList<C_b_cfg> cfg;  ///< by buff id; rows may be null, so use `find`

    JSON_FIELDS(cfg)
};

}  // namespace GameWorld::GameScripts::CfgByClass
