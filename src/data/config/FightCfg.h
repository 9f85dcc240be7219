#pragma once

#include "data/config/BaseCfg.h"

namespace GameWorld::GameScripts::CfgByClass {

/// The player's numbers, and what can be bought and won inside a fight.
struct FightCfg : BaseCfg {
    /// A talent bought inside a fight.
    struct C_f_talent : BaseCfg {
        CfgText n;       ///< text key of the name
        int c = 0;       ///< highest level
        int icon = 0;    ///< icon id
        IntMap att;      ///< present: attributes that each level adds
        CfgText des;     ///< text key of the description
        CfgText des2;    ///< the same from level 2 on
        int buff = 0;    ///< above 0: buff that it gives
        FloatList v;     ///< [_, values...]
        FloatRows v2;    ///< values by level, where `v` is absent
        int m = 0;       ///< price in fight money
        CfgText tip;     ///< text key of a second tip
        int effect = 0;  ///< effect on the player

        JSON_FIELDS(n, c, icon, att, des, des2, buff, v, v2, m, tip, effect)
        void parse(const JsonObject& json) override;
    };

    /// How elemental talents change a bullet's look.
    struct C_f_talent_skill_res : BaseCfg {
        CfgMap<std::string, int> type;  ///< "Hot", "Ice" or "Thunder" to its bit, from 1
        IntMap res;                     ///< bit mask to a projectile's resource id

        JSON_FIELDS(type, res)
        void parse(const JsonObject& json) override;
    };

    struct C_f_tool : BaseCfg {
        CfgText n;        ///< text key of the name
        int icon = 0;     ///< icon id
        int cd = 0;       ///< cool-down
        IntList addAtt;   ///< attribute that it adds
        int monster = 0;  ///< monster that it summons
        CfgText des;      ///< text key of the description
        float v = 0;      ///< its value

        JSON_FIELDS(n, icon, cd, addAtt, monster, des, v)
        void parse(const JsonObject& json) override;
    };

    struct C_f_relation_list : BaseCfg {
        int num = 0;  ///< talents held
        IntList v;    ///< values at that count

        JSON_FIELDS(num, v)
        void parse(const JsonObject& json) override;
    };

    /// A combination of talents.
    struct C_f_relation : BaseCfg {
        CfgText n;                        ///< text key of the name
        int icon = 0;                     ///< icon id
        CfgMap<int, bool> tal;            ///< its talents
        CfgList<C_f_relation_list> list;  ///< its steps
        CfgText des;                      ///< text key of the description

        JSON_FIELDS(n, icon, tal, list, des)
        void parse(const JsonObject& json) override;
    };

    /// Unused.
    struct C_f_refresh_talent : BaseCfg {
        int count = 0;
        IntRows lib;

        JSON_FIELDS(count, lib)
        void parse(const JsonObject& json) override;
    };

    /// A milestone of the campaign.
    struct C_f_ChapterAwdCfg : BaseCfg {
        int v = 0;     ///< stage key to reach
        IntRows list;  ///< rows [item id, count], with no placeholders

        JSON_FIELDS(v, list)
        void parse(const JsonObject& json) override;
    };

    /// What a talent shop offers.
    struct C_f_talent_lib : BaseCfg {
        int max = 0;     ///< offers in a hand
        int select = 0;  ///< picks required; below 1 is the paying shop
        IntList list;    ///< index into `talent_lib2` by visit; the last repeats

        JSON_FIELDS(max, select, list)
        void parse(const JsonObject& json) override;
    };

    struct C_f_item_cfg : BaseCfg {
        IntList qua;            ///< frame picture by quality + 1
        TextList color;         ///< "#RRGGBB" by quality + 1
        CfgList<Color> color2;  ///< made from `color`; by quality, from 0

        JSON_FIELDS(qua, color, color2)
        void parse(const JsonObject& json) override;
    };

    /// A point around an actor where a monster may stand.
    struct C_f_path : BaseCfg {
        float radius = 0;  ///< distance
        float angle = 0;   ///< degrees

        JSON_FIELDS(radius, angle)
        void parse(const JsonObject& json) override;
    };

    /// The struggle against a crab.
    struct C_f_playerclamp : BaseCfg {
        float max = 0;    ///< the full bar
        float down = 0;   ///< its loss per second
        float speed = 0;  ///< factor on the loss while the player shakes
        Vec3 m_p;         ///< a position
        float m_s = 0;    ///< a scale
        Vec3 m_a;         ///< Euler angles; written "m_r"

        JSON_FIELDS(max, down, speed, m_p, m_s, m_a)
        void parse(const JsonObject& json) override;
    };

    IntRows grotation;                              ///< gun limits [_, yaw, pitch], each [_, min, max] in degrees
    IntRows grotation2;                             ///< a second set of gun limits
    IntRows crotation;                              ///< camera limits, likewise
    float fallSpeed = 0;                            ///< unused
    IntMap player_att;                              ///< the player's base attributes
    IntList player_exp2;                            ///< experience needed to leave each player level
    IntList power;                                  ///< [_, stamina cap, seconds per point]
    IntList player_exp;                             ///< experience needed at each level inside a fight
    int lv_max = 0;                                 ///< highest player level
    IntList player_expHp;                           ///< healing at each level-up inside a fight
    IntList alive;                                  ///< revive: [_, _, gems, countdown, video limit and cool-down]
    CfgList<C_f_talent> talent;                     ///< by talent index
    CfgRef<C_f_talent_skill_res> talent_skill_res;  ///< elemental bullets
    CfgMap<int, bool> needShowBuff;                 ///< buffs whose icon is shown
    CfgList<C_f_tool> tool;                         ///< by tool index
    CfgList<C_f_relation> relation;                 ///< talent combinations
    CfgList<C_f_talent> tool2;                      ///< [_, first aid kit, gold bag]
    IntList openShop;                               ///< [_, stage key from which a hand can be redrawn, price]
    CfgList<C_f_talent_lib> talent_lib;             ///< by a stage's `talent` or `talent2`
    CfgList<IntRows> talent_lib2;                   ///< pools of rows [_, weight, talent index]
    IntMap talent_mutex;                            ///< talent to a group whose members exclude each other
    TextList shopTalk;                              ///< text keys [_, first shop of a fight, later shops]
    CfgList<IntRows> event_lib;                     ///< unused
    CfgList<IntRows> event_talent_lib;              ///< unused
    CfgList<IntMap> tool_lib;                       ///< by a stage's `tool_lib`
    CfgList<IntRows> tool_lib2;                     ///< tool pools
    CfgRef<C_f_refresh_talent> refresh_talent;      ///< unused
    CfgList<C_f_ChapterAwdCfg> ChapterAwdCfg;       ///< milestones, rising
    IntRows buyPower;                               ///< [_, for gems, for a video], each [_, stamina, per day, gems]
    FloatList chapter_mov;                          ///< map seconds [_, _, scroll after a flight, delay, scroll]
    CfgRef<C_f_item_cfg> item_cfg;                  ///< the look of each quality
    IntList guideChapterLevel;                      ///< stage keys at which a guide leads the player on
    int level_diamond = 0;                          ///< gems for each player level gained
    CfgList<CfgList<C_f_path>> path;                ///< stand points by path id
    CfgRef<C_f_playerclamp> playerclamp;            ///< crab struggle
    IntRows chapter_coll;                           ///< first gun collection: [_, stage key, part item, prize]
    IntRows chapter_coll1;                          ///< second gun collection, likewise
    IntList touch;                                  ///< touch divisor [_, on quality 1, on any other]
    FloatList aside;                                ///< push at a revive: [_, radius, distance, speed]
    FloatList click;                                ///< [_, seconds, taps] that bring the "drag to aim" hint
    int checkgui = 0;                               ///< stage key below which that hint is watched for

    JSON_FIELDS(grotation, grotation2, crotation, fallSpeed, player_att, player_exp2, power, player_exp, lv_max,
                player_expHp, alive, talent, talent_skill_res, needShowBuff, tool, relation, tool2, openShop,
                talent_lib, talent_lib2, talent_mutex, shopTalk, event_lib, event_talent_lib, tool_lib, tool_lib2,
                refresh_talent, ChapterAwdCfg, buyPower, chapter_mov, item_cfg, guideChapterLevel, level_diamond, path,
                playerclamp, chapter_coll, chapter_coll1, touch, aside, click, checkgui)
    void parse(const JsonObject& json) override;
};

}  // namespace GameWorld::GameScripts::CfgByClass
