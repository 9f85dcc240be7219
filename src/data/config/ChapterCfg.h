#pragma once

#include "data/config/BaseCfg.h"
#include "data/config/ChapterAwards.h"
#include "data/config/MonsterEntry.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Unused.
struct C_c_cfg_list_rawad : BaseCfg {
    IntRows num;
    IntList equip;

    JSON_FIELDS(num, equip)
    void parse(const JsonObject& json) override;
};

/// A stage's objectives, as rows [_, kind, need, target]. The target is optional.
struct C_c_cfg_list_cond : BaseCfg {
    IntRows main;   ///< needed to win
    IntRows minor;  ///< worth a star

    JSON_FIELDS(main, minor)
    void parse(const JsonObject& json) override;
};

/// An air drop.
struct C_c_cfg_list_parap : BaseCfg {
    CfgRef<C_c_lib_cfg_list_monsters> airc;  ///< the crate
    int gift = 0;                            ///< its fixed offer; 0 lets the player choose
    int talk = 0;                            ///< talk id

    JSON_FIELDS(airc, gift, talk)
    void parse(const JsonObject& json) override;
};

/// A friendly NPC's walk.
struct C_c_cfg_list_list_move {
    CfgList<Vec3> pos;  ///< [_, points...]
    float t = 0;        ///< seconds
    int talk_e = 0;     ///< talk on arrival
};

/// A friendly NPC. No table holds one; whoever places an NPC fills this in.
struct C_c_cfg_list_list_npc {
    int id = 0;                           ///< resource id
    IntMap attr;                          ///< attributes
    bool isat = false;                    ///< attacks
    IntList skills;                       ///< [_, skill ids...]
    int weap = 0;                         ///< weapon id, and that of its animator controller
    bool isdmg = false;                   ///< can be hurt
    Vec3 p;                               ///< position
    int ctr = 0;                          ///< animator controller
    CfgRef<C_c_cfg_list_list_move> move;  ///< its walk
    int hoty = 0;                         ///< hostility threshold
};

/// The campaign: chapters, their stages, and what hangs off them.
struct ChapterCfg : BaseCfg {
    /// One stage.
    struct C_c_cfg_list : BaseCfg {
        int eshow = 0;                              ///< page of the entry screen
        FloatList pos;                              ///< the player's start [_, x, y, z, yaw]; yaw is optional
        int drop_num = 0;                           ///< item drops allowed
        int drop_num_tact = 0;                      ///< tactical drops allowed
        int drop_num_equip = 0;                     ///< equipment drops allowed; -1 is unlimited
        float exp = 0;                              ///< experience per max wave won
        float gold = 0;                             ///< gold per max wave won; written as an integer
        CfgRef<C_c_cfg_list_cond> cond;             ///< objectives
        IntList ui;                                 ///< for the chapter map
        IntRows awd;                                ///< award rows of the victory screen
        int sid = 0;                                ///< number of the level scene
        int talk_s = 0;                             ///< talk before the first wave
        int talk_e = 0;                             ///< talk before the result
        IntList pick;                               ///< rows of `PickUpCfg` placed in the level
        IntList refm;                               ///< [_, monster id, max wave at which it leaves]
        CfgList<FloatRows> randlist;                ///< plans like `reflist`, of which one is drawn
        FloatRows reflist;                          ///< the plan: per max wave [_, library key, delay, shop, ...]
        int talent = 0;                             ///< row of `FightCfg::talent_lib` for shops
        int talent2 = 0;                            ///< the same for air drops
        CfgText bmic;                               ///< music
        CfgList<C_c_lib_cfg_list_monsters> dairys;  ///< animals that stand about
        bool us = false;                            ///< uses the second fight currency
        CfgText boxTxt;                             ///< text key on its map plate
        int boxHeadId = 0;                          ///< head picture on its map plate
        FloatList ret;                              ///< refresh timings
        int talk = 0;                               ///< talk of the fly-in
        CfgList<C_c_cfg_list_parap> parap;          ///< air drops
        CfgMap<int, CfgList<CfgList<C_c_lib_cfg_list_monsters>>>
            deploy;              ///< deployment + 10 to options of entries, both from 0
        IntRows grotation;       ///< gun limits that replace `FightCfg`'s
        int tool_lib = 0;        ///< row of `FightCfg::tool_lib`
        int camera = 0;          ///< close-up of the opening and of a deployment
        int path_idx = 0;        ///< row of `FightCfg::path`: stand points around the player
        int equip_drop_lib = 0;  ///< row of `equip_drop->libs`; 0 drops none
        int talgold = 0;         ///< gold in the air drop's bag
        IntRows fawd;            ///< award rows of the first victory
        int spelv = 0;           ///< above 0: a special stage, key into `spelvcfg`
        int awdMultiply = 0;     ///< factor of the video claim; written "awdmul"
        int chapterPic = 0;      ///< picture of the victory screen; written "chappic"

        JSON_FIELDS(eshow, pos, drop_num, drop_num_tact, drop_num_equip, exp, gold, cond, ui, awd, sid, talk_s, talk_e,
                    pick, refm, randlist, reflist, talent, talent2, bmic, dairys, us, boxTxt, boxHeadId, ret, talk,
                    parap, deploy, grotation, tool_lib, camera, path_idx, equip_drop_lib, talgold, fawd, spelv,
                    awdMultiply, chapterPic)
        void parse(const JsonObject& json) override;
    };

    /// One chapter.
    struct C_c_cfg : BaseCfg {
        CfgText n;                   ///< text key of the name
        CfgText des;                 ///< text key of the description
        int event_lib = 0;           ///< unused
        int event_talent_lib = 0;    ///< unused
        float hp_pre = 0;            ///< unused
        int power = 0;               ///< stamina that each stage costs
        int ref_talent = 0;          ///< unused
        int drop_num = 0;            ///< unused
        IntList lockTal;             ///< [_, fight talents that it introduces...]
        CfgList<C_c_cfg_list> list;  ///< by stage
        FloatList pre;               ///< place on the map's camera path, by stages cleared
        int star = 0;                ///< stars to be won

        JSON_FIELDS(n, des, event_lib, event_talent_lib, hp_pre, power, ref_talent, drop_num, lockTal, list, pre, star)
        void parse(const JsonObject& json) override;
    };

    /// Unused.
    struct C_c_adrop_drop : BaseCfg {
        CfgRef<C_c_cfg_list_rawad> drop;

        JSON_FIELDS(drop)
        void parse(const JsonObject& json) override;
    };

    /// Unused.
    struct C_c_adrop : BaseCfg {
        CfgList<C_c_adrop_drop> hit;
        CfgList<C_c_adrop_drop> kill;

        JSON_FIELDS(hit, kill)
        void parse(const JsonObject& json) override;
    };

    /// A star box.
    struct C_c_cawd : BaseCfg {
        int star = 0;  ///< stars needed
        IntRows awd;   ///< award rows

        JSON_FIELDS(star, awd)
        void parse(const JsonObject& json) override;
    };

    /// Unused.
    struct C_c_func : BaseCfg {
        CfgText name;
        CfgText panel;
        int icon = 0;

        JSON_FIELDS(name, panel, icon)
        void parse(const JsonObject& json) override;
    };

    /// A kind of objective.
    struct C_c_task_type : BaseCfg {
        CfgText des;        ///< text key
        float need = 0;     ///< goal when a stage gives none
        float t = 0;        ///< seconds
        bool form = false;  ///< the text shows progress

        JSON_FIELDS(des, need, t, form)
        void parse(const JsonObject& json) override;
    };

    struct C_c_task : BaseCfg {
        CfgList<C_c_task_type> types;  ///< by objective kind

        JSON_FIELDS(types)
        void parse(const JsonObject& json) override;
    };

    /// Unused.
    struct C_c_task_list {
        int type = 0;
        float need = 0;
    };

    CfgText mus;                                           ///< unused
    float atkspd = 0;                                      ///< unused
    CfgRef<C_c_adrop> adrop;                               ///< unused
    int dur = 0;                                           ///< unused
    int maxanger = 0;                                      ///< unused
    CfgRef<C_c_task> task;                                 ///< kinds of objective
    CfgList<C_c_func> func;                                ///< unused
    CfgList<C_c_cfg> cfg;                                  ///< by chapter
    CfgList<CfgList<C_c_cawd>> cawd;                       ///< four star boxes for each chapter
    CfgMap<int, CfgText> dropaudio;                        ///< item id to its drop sound; 10000 serves the rest
    int LoadingMax = 0;                                    ///< unused
    CfgMap<int, C_c_pshow> pshow;                          ///< by stage key
    CfgMap<int, TextList> load;                            ///< stage key to the text keys of its loading tips
    TextList uiaud;                                        ///< lobby music by chapter
    CfgMap<int, C_c_lib_cfg_list_monsters> deploy_select;  ///< deployment + 10 to its preview marker
    IntList deploy_effect;                                 ///< effect by deployment
    CfgRef<C_c_boxawd> boxawd;                             ///< treasure boxes
    CfgRef<C_c_quip_drop> equip_drop;                      ///< equipment drops
    CfgMap<int, C_c_spelvcfg> spelvcfg;                    ///< by a stage's `spelv`
    CfgRef<C_c_rolls> Roll;                                ///< lucky roll
    CfgRef<C_c_notifi> notifi;                             ///< stamina notification
    CfgRef<C_c_kill> kill;                                 ///< kill streaks

    JSON_FIELDS(mus, atkspd, adrop, dur, maxanger, task, func, cfg, cawd, dropaudio, LoadingMax, pshow, load, uiaud,
                deploy_select, deploy_effect, boxawd, equip_drop, spelvcfg, Roll, notifi, kill)
    void parse(const JsonObject& json) override;
};

}  // namespace GameWorld::GameScripts::CfgByClass
