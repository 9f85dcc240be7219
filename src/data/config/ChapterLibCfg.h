#pragma once

#include "data/config/CfgTypes.h"
#include "data/config/MonsterEntry.h"

namespace GameWorld::GameScripts::CfgByClass {

/// The wave libraries that stages are put together from, and the drop libraries.
struct ChapterLibCfg {
    using C_c_lib_cfg_list_monsters = CfgByClass::C_c_lib_cfg_list_monsters;
    using C_c_lib_cfg_list_monsters_runaway = CfgByClass::C_c_lib_cfg_list_monsters_runaway;

    /// One wave.
    struct C_c_lib_cfg_list {
        float ret = 0;                                ///< above 0: seconds after which the next comes regardless
        float dret = 0;                               ///< seconds before it spawns
        int talk_s = 0;                               ///< talk as it spawns
        int talk_e = 0;                               ///< talk as it ends
        CfgList<C_c_lib_cfg_list_monsters> monsters;  ///< whom it brings
        int tipitem = 0;                              ///< item that a hint points at
        int tipgun = 0;                               ///< gun type that a hint tells the player to put away
        int tipstate = 0;                             ///< argument of the item hint

        JSON_FIELDS(ret, dret, talk_s, talk_e, monsters, tipitem, tipgun, tipstate)
    };

    /// An ambush from the grass.
    struct C_c_lib_cfg_grass {
        CfgList<C_c_lib_cfg_list_monsters> monsters;  ///< who hides there
        float t = 0;                                  ///< seconds between spawns; 0 spawns no more
        int max = 0;                                  ///< most alive at once
        CfgList<Vec3> randps;                         ///< [_, spawn points...]

        JSON_FIELDS(monsters, t, max, randps)
    };

    /// The player's walk at the start of a max wave.
    struct C_c_lib_cfg_move {
        CfgList<Vec3> pos;  ///< [_, points...]
        float t = 0;        ///< seconds
        float angle = 0;    ///< yaw at the end; 0 keeps it
        bool refm = false;  ///< the waves start during the walk

        JSON_FIELDS(pos, t, angle, refm)
    };

    /// One max wave.
    struct C_c_lib_cfg {
        int drop_num = 0;                 ///< item drops allowed
        int drop_num_tact = 0;            ///< tactical drops allowed
        int drop_num_equip = 0;           ///< equipment drops allowed; -1 is unlimited
        IntList addpro;                   ///< [_, points, seconds] that the progress bar moves
        CfgList<C_c_lib_cfg_list> list;   ///< by wave
        int pro = 0;                      ///< a drop chance in 1/10000
        int add = 0;                      ///< its rise after a miss
        CfgRef<C_c_lib_cfg_move> move;    ///< the walk there
        int bossidx = 0;                  ///< above 0: brings a boss
        TextList toptip_1;                ///< [_, text keys...] of which the top bar shows one
        CfgRef<C_c_lib_cfg_grass> grass;  ///< ambush

        JSON_FIELDS(drop_num, drop_num_tact, drop_num_equip, addpro, list, pro, add, move, bossidx, toptip_1, grass)
    };

    struct C_c_lib_droplib_items {
        int id = 0;   ///< item id
        int pro = 0;  ///< running threshold in 1/10000

        JSON_FIELDS(id, pro)
    };

    struct C_c_lib_droplib {
        int pro = 0;                           ///< chance of a drop in 1/10000
        int add = 0;                           ///< its rise after a miss
        int limt = 0;                          ///< unused
        CfgList<C_c_lib_droplib_items> items;  ///< what may drop

        JSON_FIELDS(pro, add, limt, items)
    };

    using C_c_lib__tactlib = C_c_lib_droplib;

    CfgMap<int, C_c_lib_cfg> cfg;       ///< by the key in a stage's `reflist` row
    CfgList<C_c_lib_droplib> droplib;   ///< by the numbers in an entry's `item`
    CfgList<C_c_lib__tactlib> tactlib;  ///< by the numbers in an entry's `tact`

    JSON_FIELDS(cfg, droplib, tactlib)
};

}  // namespace GameWorld::GameScripts::CfgByClass
