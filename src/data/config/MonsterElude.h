#pragma once

// Records that both the monster table and a wave's monster entry hold.

#include "data/config/BaseCfg.h"

namespace GameWorld::GameScripts::CfgByClass {

/// A body part that opens or closes an elude window.
struct C_m_cfg_elud_head_part {
    int val = 0;     ///< what must be dealt to it
    int m = 0;       ///< 1: `val` counts damage; 2: hits
    int orig = 0;    ///< the starting `val`, for display
    int broken = 0;  ///< unused

    JSON_FIELDS(val, m, orig, broken)
    void parse(const JsonObject& json);
};

/// A window in which the monster shields its head or fades out.
struct C_m_cfg_elud_head {
    CfgMap<std::string, C_m_cfg_elud_head_part> spart;  ///< parts that open it
    CfgMap<std::string, C_m_cfg_elud_head_part> epart;  ///< parts that close it
    int t = 0;                                          ///< seconds until it closes by itself; 0 never
    int num = 0;                                        ///< times it may open
    int sp = 0;                                         ///< walk speed while open, in hundredths
    int dt = 0;      ///< the pendant takes: 1 every hit, 2 hits on the "elude" collider
    float wait = 0;  ///< hits that stop the unreal walk
    float wal = 0;   ///< seconds before the unreal walk starts
    int wad = 0;     ///< damage that stops the unreal walk

    JSON_FIELDS(spart, epart, t, num, sp, dt, wait, wal, wad)
    void parse(const JsonObject& json);
};

struct C_m_cfg_elud_dodge {
    int val = 0;    ///< what must be dealt before a dodge
    int num = 0;    ///< times it may dodge
    int m = 0;      ///< 1: `val` counts damage; 2: hits
    float dis = 0;  ///< it dodges only when the player is farther than this

    JSON_FIELDS(val, num, m, dis)
    void parse(const JsonObject& json);
};

/// A monster's ways of avoiding damage.
struct C_m_cfg_elud {
    CfgRef<C_m_cfg_elud_head> head;    ///< shields its head
    CfgRef<C_m_cfg_elud_head> unreal;  ///< fades out
    CfgRef<C_m_cfg_elud_dodge> dodge;  ///< jumps aside

    JSON_FIELDS(head, unreal, dodge)
    void parse(const JsonObject& json);
};

struct C_m_cfg_anger2 {
    int val = 0;  ///< damage after which the monster turns angry
    IntMap attr;  ///< attributes that it gains then

    JSON_FIELDS(val, attr)
    void parse(const JsonObject& json);
};

}  // namespace GameWorld::GameScripts::CfgByClass
