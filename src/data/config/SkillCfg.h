#pragma once

#include "data/config/CfgTypes.h"
#include "data/config/MonsterEntry.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Skills: every shot, blow, throw and summons, the player's and the monsters'.
struct SkillCfg {
    /// The monsters that a skill summons.
    struct C_s_cfg_sum {
        int max = 0;                              ///< most summoned monsters
        CfgList<C_c_lib_cfg_list_monsters> list;  ///< whom it summons
        bool way = false;                         ///< they follow their entries' walk points
        CfgList<Vec3> randps;                     ///< spawn points to draw from

        JSON_FIELDS(max, list, way, randps)
    };

    struct C_s_cfg {
        int qte = 0;                            ///< weak-point window opened by the cast
        int r = 0;                              ///< resource id of the projectile; 0 acts at once
        int at = 0;                             ///< animator state of the cast; negative for none
        float scale = 0;                        ///< projectile scale
        CfgText na;                             ///< a label for authors
        CfgText mp;                             ///< mount points where projectiles start, joined by "."
        Vec3 p;                                 ///< start position of the projectile
        float s = 0;                            ///< speed
        float cd = 0;                           ///< cool-down in seconds
        float ran = 0;                          ///< attack range, or radius of the area
        float buffran = 0;                      ///< range of its buff
        float d = 0;                            ///< unused
        float art = 0;                          ///< unused
        float rot = 0;                          ///< spin in degrees per second
        bool dir = false;                       ///< flies at the target, not along the mount point
        int eff = 0;                            ///< effect on the caster when it fires
        CfgMap<std::string, int> hef;           ///< hit effect by surface
        bool crush = false;                     ///< other projectiles can hit it
        int targetNum = 0;                      ///< most targets of an instant area skill
        int num = 0;                            ///< the damage is divided by this count
        bool custom = false;                    ///< flies along a waypoint path
        CfgRef<C_s_cfg_sum> sum;                ///< summons
        int ty = 0;                             ///< projectile kind
        float mcd = 0;                          ///< seconds before the caster may use any skill again
        IntRows advb;                           ///< rows [_, buff id, kind] applied when the cast starts
        IntRows attb;                           ///< rows of buffs applied by a hit
        float t = 0;                            ///< seconds that the cast animation loops
        float bt = 0;                           ///< unused
        int df = 0;                             ///< effect when the projectile is removed
        float dcoe = 0;                         ///< damage is multiplied by one plus this
        CfgText au;                             ///< cast sound
        CfgText aulop;                          ///< looping sound in flight
        int deff = 0;                           ///< unused
        int fat = 0;                            ///< first animator state of a two-stage cast; negative for none
        int hp = 0;                             ///< above 0: the projectile can be shot down
        int icon = 0;                           ///< icon id
        int use = 0;                            ///< use count
        int pick = 0;                           ///< 1: the monster throws what it carries
        bool para = false;                      ///< flies in an arc
        FloatList dis;                          ///< throwing distances
        int dtype = 0;                          ///< area-damage mode
        int dbuf = 0;                           ///< buff that the skill gives
        Vec3 angle;                             ///< Euler offset of the projectile's model
        IntList aim;                            ///< [_, aim effect id, times it is shown]
        int orig = 0;                           ///< unused
        float para_h = 0;                       ///< height of the arc
        int shef = 0;                           ///< effect when a projectile without `hp` is hit
        int sdef = 0;                           ///< effect when it is shot down
        int mode = 0;                           ///< 1: flies level, just above the ground
        FloatList gap;                          ///< [_, distance short of the target, sideways scatter]
        CfgRef<C_c_lib_cfg_list_monsters> mid;  ///< the monster that rides inside the projectile
        bool forw = false;                      ///< cast by the monster kind's own routine
        float gdis = 0;                         ///< unused
        int ranbuf = 0;                         ///< buff given within `buffran`
        int atktime = 0;                        ///< hits by the player that drop or stop the projectile
        float atkdis = 0;                       ///< distance from which a monster may cast it
        bool goback = false;                    ///< the projectile returns to its thrower
        float gbt = 0;                          ///< seconds before it turns back

        JSON_FIELDS(qte, r, at, scale, na, mp, p, s, cd, ran, buffran, d, art, rot, dir, eff, hef, crush, targetNum,
                    num, custom, sum, ty, mcd, advb, attb, t, bt, df, dcoe, au, aulop, deff, fat, hp, icon, use, pick,
                    para, dis, dtype, dbuf, angle, aim, orig, para_h, shef, sdef, mode, gap, mid, forw, gdis, ranbuf,
                    atktime, atkdis, goback, gbt)
    };

    CfgMap<int, C_s_cfg> cfg;  ///< by skill id

    JSON_FIELDS(cfg)
};

}  // namespace GameWorld::GameScripts::CfgByClass
