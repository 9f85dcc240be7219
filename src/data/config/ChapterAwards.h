#pragma once

// The records of the chapter table that are not about one stage: showcases, boxes, drops and the lucky roll.

#include "data/config/BaseCfg.h"
#include "data/config/MonsterEntry.h"

namespace GameWorld::GameScripts::CfgByClass {

/// A model shown on a screen.
struct C_c_pshow_mode : BaseCfg {
    int res = 1;  ///< resource id
    Vec3 pos;     ///< position
    Vec3 angle;   ///< Euler angles in degrees
    Vec3 scale;   ///< scale

    JSON_FIELDS(res, pos, angle, scale)
    void parse(const JsonObject& json) override;
};

/// How the entry screen promises a drop: element 0 of a row of `C_c_pshow::drop`, [promise, item id, count].
enum class DropPromise {
    EveryWin = 0,  ///< that many at every win
    FirstWin = 1,  ///< that many at the first win only
    Chance = 2,    ///< up to that many, by chance
    AtLeast = 3,   ///< that many or more: the stage's gold, and what is picked up and talents add
};

/// What a stage's entry screen shows.
struct C_c_pshow : BaseCfg {
    CfgRef<C_c_pshow_mode> mode;  ///< its monster
    CfgText desc;                 ///< text key of the description
    CfgText tip;                  ///< text key of a tip
    IntRows drop;                 ///< [_, [`DropPromise`, item id, count]...]: what a win pays

    JSON_FIELDS(mode, desc, tip, drop)
    void parse(const JsonObject& json) override;
};

/// A special stage.
struct C_c_spelvcfg : BaseCfg {
    IntRows awd;   ///< award rows
    CfgText des;   ///< text key of the description
    int icon = 0;  ///< icon id

    JSON_FIELDS(awd, des, icon)
    void parse(const JsonObject& json) override;
};

/// A prize of the box roulette.
struct C_c_boxawd_awds : BaseCfg {
    int prob = 0;  ///< running threshold in 1/10000
    IntRows awd;   ///< award rows
    int idx = 0;   ///< the prize's id
    int type = 0;  ///< 4 flies as an item icon; else the currency that flies

    JSON_FIELDS(prob, awd, idx, type)
    void parse(const JsonObject& json) override;
};

/// A set of prizes.
struct C_c_boxawd_lib : BaseCfg {
    int prob = 0;                   ///< its chance in 1/10000
    int add = 0;                    ///< the rise after a miss
    CfgList<C_c_boxawd_awds> awds;  ///< prizes

    JSON_FIELDS(prob, add, awds)
    void parse(const JsonObject& json) override;
};

/// Treasure boxes met in fights.
struct C_c_boxawd : BaseCfg {
    int open = 0;                                 ///< stage key from which they appear
    int num = 0;                                  ///< boxes per day
    CfgList<CfgList<C_c_boxawd_lib>> lib;         ///< variants, each [_, rare set, common set]
    CfgRef<C_c_pshow_mode> mode;                  ///< the box on the roulette screen
    CfgList<C_c_lib_cfg_list_monsters> monsters;  ///< the boxes as they appear in the level

    JSON_FIELDS(open, num, lib, mode, monsters)
    void parse(const JsonObject& json) override;
};

struct C_c_quip_drop_equips : BaseCfg {
    int prob = 0;   ///< weight
    IntRows equip;  ///< rows [_, item id, count]

    JSON_FIELDS(prob, equip)
    void parse(const JsonObject& json) override;
};

struct C_c_quip_drop_nums : BaseCfg {
    int num = 0;                           ///< pieces dropped so far from which it applies
    CfgList<C_c_quip_drop_equips> equips;  ///< choices

    JSON_FIELDS(num, equips)
    void parse(const JsonObject& json) override;
};

struct C_c_quip_drop_libs : BaseCfg {
    int prob = 0;                      ///< chance of a drop in 1/10000
    int add = 0;                       ///< its rise after a miss
    CfgList<C_c_quip_drop_nums> nums;  ///< tiers

    JSON_FIELDS(prob, add, nums)
    void parse(const JsonObject& json) override;
};

/// Equipment dropped in fights.
struct C_c_quip_drop : BaseCfg {
    int day_num = 0;                   ///< pieces per day; -1 is unlimited
    CfgList<C_c_quip_drop_libs> libs;  ///< by a stage's `equip_drop_lib`

    JSON_FIELDS(day_num, libs)
    void parse(const JsonObject& json) override;
};

/// A segment of the wheel.
struct C_c_rollreward : BaseCfg {
    int prob = 0;    ///< running threshold in 1/10000
    IntList awd;     ///< [_, item id, count] shown
    IntRows reward;  ///< present: one of these rows is paid instead
    int index = 0;   ///< the segment, 1 to 6

    JSON_FIELDS(prob, awd, reward, index)
    void parse(const JsonObject& json) override;
};

/// A group of prizes.
struct C_c_chapterrollreward : BaseCfg {
    int prob = 0;                  ///< chance of the first group in 1/10000
    CfgList<C_c_rollreward> awds;  ///< prizes

    JSON_FIELDS(prob, awds)
    void parse(const JsonObject& json) override;
};

/// The lucky roll.
struct C_c_rolls : BaseCfg {
    int num = 0;                                                ///< spins per day
    IntList time;                                               ///< seconds to wait after each spin
    CfgMap<int, CfgList<C_c_chapterrollreward>> chapterReward;  ///< stage key to its two groups, counted from 0

    JSON_FIELDS(num, time, chapterReward)
    void parse(const JsonObject& json) override;
};

/// When the stamina notification fires, in seconds.
struct C_c_notifi : BaseCfg {
    float s_time = 0;  ///< to regain one point
    float full = 0;    ///< when no point is missing
    float inter = 0;   ///< at least this long after the last one

    JSON_FIELDS(s_time, full, inter)
    void parse(const JsonObject& json) override;
};

struct C_c_kill_drop : BaseCfg {
    int level = 0;             ///< stage key from which it applies
    CfgMap<int, IntList> num;  ///< streak to [_, _, gold, picture, effect, coins, effect]

    JSON_FIELDS(level, num)
    void parse(const JsonObject& json) override;
};

/// Kill streaks.
struct C_c_kill : BaseCfg {
    float cd = 0;                 ///< seconds within which the next kill must come
    CfgList<C_c_kill_drop> drop;  ///< rewards

    JSON_FIELDS(cd, drop)
    void parse(const JsonObject& json) override;
};

}  // namespace GameWorld::GameScripts::CfgByClass
