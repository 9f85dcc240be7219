#pragma once

#include "data/config/BaseCfg.h"
#include "data/config/MonsterElude.h"

namespace GameWorld::GameScripts::CfgByClass {

/// When and how a hurt monster flees.
struct C_c_lib_cfg_list_monsters_runaway {
    float max = 0;    ///< distance it runs
    float ratio = 0;  ///< share of its hit points at which it flees
    float speed = 0;  ///< always 0 in the chapter table

    JSON_FIELDS(max, ratio, speed)
    void parse(const JsonObject& json);
};

/// One monster to spawn, and how it differs from its row of the monster table.
struct C_c_lib_cfg_list_monsters : BaseCfg {
    int id = 0;                                         ///< monster id; below 1 spawns nothing
    Vec3 p;                                             ///< spawn point
    Vec3 rotate;                                        ///< Euler angles, when not zero
    Vec3 randp;                                         ///< box within which the spawn point is drawn
    int a = 0;                                          ///< animator state it starts in
    float s = 0;                                        ///< unused
    IntMap attr;                                        ///< attributes written into the monster's table row
    int exp = 0;                                        ///< experience, when not 0
    bool pupp = false;                                  ///< turns the ragdoll on
    float scale = 0;                                    ///< scale, when not 0
    int force = 0;                                      ///< knock-down force, when not 0
    int blow = 0;                                       ///< blow-up force, when not 0
    IntList gold;                                       ///< gold drop
    IntList us;                                         ///< unused
    float fd = 0;                                       ///< distance it falls when it arrives by air
    float fs = 0;                                       ///< speed factor in the air
    int stat = 0;                                       ///< replaces the row's, when not 0
    int talk_s = 0;                                     ///< talk at its spawn
    int talk_e = 0;                                     ///< talk at its death
    CfgList<Vec3> way;                                  ///< [_, walk points...]
    float wt = 0;                                       ///< unused
    TextList openelude;                                 ///< elude modes in use: "head", "unreal", "dodge"
    int close = 0;                                      ///< close-up at its entry
    int dead_close = 0;                                 ///< close-up at its death
    int btime = 0;                                      ///< above 0: the killing shot gets the bullet camera
    CfgRef<C_m_cfg_elud> elude;                         ///< replaces the row's
    CfgRef<C_m_cfg_anger2> anger2;                      ///< anger
    int dmonster = 0;                                   ///< monster that replaces it at death
    CfgList<C_c_lib_cfg_list_monsters> dmonster2;       ///< monsters that its death brings
    bool relapos = false;                               ///< `p` is relative to the monster that spawns it
    CfgText spec;                                       ///< text key shown as it emerges
    int aimeff = 0;                                     ///< aim effect as it emerges
    IntList item;                                       ///< [_, drop libraries...]
    IntList tact;                                       ///< [_, tactical libraries...]
    int tact2 = 0;                                      ///< tactical item that it drops
    CfgRef<C_c_lib_cfg_list_monsters_runaway> runaway;  ///< flight when hurt
    IntRows fend;                                       ///< award rows dropped while the stage has no star
    bool guide = false;                                 ///< takes part in the tutorial
    bool guide2 = false;                                ///< takes part in the second burn tutorial
    bool waitp = false;                                 ///< stands still until its close-up ends
    int thp = 0;                                        ///< hit points shared by the group `tk`
    int tk = 0;                                         ///< key of the group that shares hit points
    IntList simp;             ///< skills its summoner loses meanwhile; absent in the chapter table
    FloatRows ts;             ///< time phases that replace the row's
    int emeff = 0;            ///< effect as it emerges
    int pathid = 0;           ///< row of `FightCfg::path`: stand points around it
    float transp = 0;         ///< speed of the scripted move from the summon point
    int spring = 0;           ///< damage that this spring trap deals
    float box = 0;            ///< half size of the blast where a spring lands it
    float m_r = 0;            ///< radius of a crab's walk, when not 0
    int close_node1 = 0;      ///< funnel step when its close-up starts
    int close_node2 = 0;      ///< funnel step when it ends
    bool sus = false;         ///< hangs in the air: no ground, no path
    int chit = 0;             ///< a clamping crab's damage per shake, when not 0
    bool att_n = false;       ///< its head cannot be hit
    CfgList<Vec3> randps;     ///< [_, spawn points to draw from...]
    bool equip_drop = false;  ///< may drop equipment
    int p_d = 0;              ///< damage to the player, when not 0

    JSON_FIELDS(id, p, rotate, randp, a, s, attr, exp, pupp, scale, force, blow, gold, us, fd, fs, stat, talk_s, talk_e,
                way, wt, openelude, close, dead_close, btime, elude, anger2, dmonster, dmonster2, relapos, spec, aimeff,
                item, tact, tact2, runaway, fend, guide, guide2, waitp, thp, tk, simp, ts, emeff, pathid, transp,
                spring, box, m_r, close_node1, close_node2, sus, chit, att_n, randps, equip_drop, p_d)
    void parse(const JsonObject& json) override;
    bool operator==(const C_c_lib_cfg_list_monsters&) const = default;
};

}  // namespace GameWorld::GameScripts::CfgByClass
