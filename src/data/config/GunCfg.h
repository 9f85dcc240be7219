#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Guns. A weapon id is gun type * 100 + variant: weapon 203 is `cfg[2][3]`.
struct GunCfg {
    /// A sector of a spread ring.
    struct C_g_cfg_area_cir_angle {
        float prob = 0;     ///< chance of this sector
        float angle_s = 0;  ///< degrees where it starts
        float angle_e = 0;  ///< degrees where it ends

        JSON_FIELDS(prob, angle_s, angle_e)
    };

    /// A ring of the spread.
    struct C_g_cfg_area_cir {
        float prob = 0;                         ///< chance of this ring
        float rad_s = 0;                        ///< inner edge, as a share of the spread's radius
        float rad_e = 0;                        ///< outer edge, likewise
        CfgList<C_g_cfg_area_cir_angle> angle;  ///< its sectors

        JSON_FIELDS(prob, rad_s, rad_e, angle)
    };

    /// How shots scatter around the aim.
    struct C_g_cfg_area {
        float maxrad = 0;               ///< radius of the spread
        float dis = 0;                  ///< distance at which it has that radius
        CfgList<C_g_cfg_area_cir> cir;  ///< its rings

        JSON_FIELDS(maxrad, dis, cir)
    };

    /// How the gun's model is posed on a screen.
    struct C_g_cfg_ui {
        Vec3 pos;       ///< position
        int scale = 0;  ///< uniform scale
        int angle = 0;  ///< degrees

        JSON_FIELDS(pos, scale, angle)
    };

    /// The reticle. Pictures are items of the package "battle_fight".
    struct C_g_cfg_aiming {
        CfgText fight_00;         ///< arm picture while nothing is aimed at
        CfgText fight_01;         ///< arm picture over a target
        CfgList<FloatRows> data;  ///< per arm [_, rest place, spread limit, step per shot, step back]
        int type = 0;             ///< 0: the arms move; else they scale
        TextList res;             ///< [_, centre picture, centre picture over a target]

        JSON_FIELDS(fight_00, fight_01, data, type, res)
    };

    struct C_g_cfg {
        int r = 0;                      ///< unused
        int s = 0;                      ///< unused
        int n = 0;                      ///< magazine size
        CfgText f;                      ///< unused
        int reload = 0;                 ///< unused
        FloatList down;                 ///< [_, chance, power] of knocking a monster down
        int speed = 0;                  ///< fire-speed grade shown in the item tip
        int rp = 0;                     ///< unused
        CfgText rsound;                 ///< reload sound
        CfgText ssound;                 ///< sound of switching to it
        CfgRef<C_g_cfg_ui> ui;          ///< pose on screens
        CfgRef<C_g_cfg_aiming> aiming;  ///< reticle
        int shotNum = 0;                ///< projectiles per shot
        int skill = 0;                  ///< the skill that it fires
        int skill2 = 0;                 ///< unused
        int shake = 0;                  ///< vibration type of a shot, plus one
        int hitshake2 = 0;              ///< vibration type of a head shot, plus one
        int hitshake = 0;               ///< vibration type of any other hit, plus one
        FloatList camera;               ///< unused
        int use = 0;                    ///< item that each throw uses up
        int aut = 0;                    ///< 1: a temporary gun, put away when it runs dry
        CfgRef<C_g_cfg_area> area;      ///< spread; absent shoots straight
        int range = 0;                  ///< distance a bullet flies; 0 is unlimited
        IntList repel;                  ///< [_, reach, distance, speed, ...] of pushing monsters back
        float times = 0;                ///< above 0: drawing it pauses the other actors
        CfgText audio_at;               ///< shot sound
        float fam = 0;                  ///< damage factor

        JSON_FIELDS(r, s, n, f, reload, down, speed, rp, rsound, ssound, ui, aiming, shotNum, skill, skill2, shake,
                    hitshake2, hitshake, camera, use, aut, area, range, repel, times, audio_at, fam)
    };

    CfgMap<int16_t, int> num;           ///< item id to a magazine size that replaces the row's `n`
    FloatList head_rate;                ///< factor on the head-kill chance, by gun type
    CfgMap<int, CfgList<C_g_cfg>> cfg;  ///< gun type to its variants

    JSON_FIELDS(num, head_rate, cfg)
};

}  // namespace GameWorld::GameScripts::CfgByClass
