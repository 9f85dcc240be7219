#pragma once

#include "data/config/CfgTypes.h"
#include "data/config/MonsterElude.h"
#include "data/config/MonsterEntry.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Every kind of monster. Attribute maps are keyed by attribute id * 100 + kind.
struct MonsterCfg {
    using C_m_cfg_elud = CfgByClass::C_m_cfg_elud;
    using C_m_cfg_elud_head = CfgByClass::C_m_cfg_elud_head;
    using C_m_cfg_elud_head_part = CfgByClass::C_m_cfg_elud_head_part;
    using C_m_cfg_elud_dodge = CfgByClass::C_m_cfg_elud_dodge;
    using C_m_cfg_anger2 = CfgByClass::C_m_cfg_anger2;

    /// What the monster wears or carries.
    struct C_m_cfg_pend {
        int type = 0;   ///< 1 shown, 2 shown by the head elude, 3 on the ground, 4 keeps its look
        int id = 0;     ///< model id
        CfgText n;      ///< mount point; empty means `Pendant`
        int eff = 0;    ///< effect at death
        IntList aim;    ///< [_, effect id, times it is shown on a device]
        int brok = 0;   ///< effect when it breaks
        CfgText elude;  ///< hit-effect key while it shields
        float dge = 0;  ///< share of the damage that passes it

        JSON_FIELDS(type, id, n, eff, aim, brok, elude, dge)
    };

    /// A boss's AI level.
    struct C_m_cfg_ai {
        float t = 0;    ///< seconds until it applies
        IntMap attr;    ///< attributes added then
        float ats = 0;  ///< attack animation speed
        IntList sk;     ///< skills from then on

        JSON_FIELDS(t, attr, ats, sk)
        bool operator==(const C_m_cfg_ai&) const = default;
    };

    struct C_m_cfg_keep_state {
        int d = 0;                     ///< damage that triggers the pose
        CfgMap<std::string, bool> mp;  ///< the body parts that count

        JSON_FIELDS(d, mp)
    };

    /// Defence poses.
    struct C_m_cfg_keep {
        CfgRef<C_m_cfg_keep_state> up;    ///< guarding high
        CfgRef<C_m_cfg_keep_state> down;  ///< guarding low

        JSON_FIELDS(up, down)
    };

    /// Unused.
    struct C_m_cfg_supply {
        int pro = 0;
        int item = 0;
        IntMap attr;

        JSON_FIELDS(pro, item, attr)
    };

    /// A colour stage of the dragon fruit's charge.
    struct C_m_cfg_color {
        float rat = 0;  ///< share of the charge from which it applies
        FloatList c;    ///< the colour

        JSON_FIELDS(rat, c)
    };

    struct C_m_cfg {
        int r = 0;                                ///< resource id of the model, controller and timelines
        float scale = 0;                          ///< model scale
        float t = 0;                              ///< seconds that death handling waits
        float at = 0;                             ///< seconds that a self-removing kind lives
        int ra = 0;                               ///< attack range
        IntList sk;                               ///< [_, skill ids...], shared by all monsters of this id
        CfgMap<std::string, int> pa;              ///< toughness by limb
        float crig = 0;                           ///< staggers when a draw from 0 to 0.3 is below this
        int exp = 0;                              ///< experience at death
        int a = 0;                                ///< animator state it starts in
        int mt = 0;                               ///< monster kind
        int ctype = 0;                            ///< combat type, for the damage calculation
        int aitype = 0;                           ///< behaviour kind
        int def = 0;                              ///< death effect
        int def2 = 0;                             ///< second death effect
        CfgText da;                               ///< death sound
        int stat = 0;                             ///< 0 counts as a live monster of the wave; 1 never does
        IntList buf;                              ///< buffs that a dying kind 6 gives its allies
        IntMap attr;                              ///< base attributes; wave entries write theirs into it
        int camp = 0;                             ///< 2 is the player's side
        Vec3 tar;                                 ///< fixed target point of kind 2
        Vec3 p;                                   ///< default spawn point
        Vec3 rota;                                ///< default Euler angles
        bool pupp = false;                        ///< the ragdoll is active
        bool blend = false;                       ///< unused
        int force = 0;                            ///< knock-down force; above 0 lets the ragdoll fall
        int blow = 0;                             ///< blow-up force
        bool boss = false;                        ///< has the boss bar and AI levels
        IntRows pt;                               ///< rows [_, damage threshold, buff id] of hit postures
        float rt = 0;                             ///< unused
        int ctr = 0;                              ///< animator controller to switch to
        float hp_t = 0;                           ///< seconds between pulses of the healing aura
        int hp_b = 0;                             ///< buff of the healing aura
        IntList drop;                             ///< unused
        CfgList<C_m_cfg_supply> supply;           ///< unused
        CfgRef<C_m_cfg_pend> pend;                ///< pendant
        float walkv = 0;                          ///< speed at which the walk animation plays at rate 1
        int pid = 0;                              ///< above 0: can be captured, and opens this plot
        int pstar = 0;                            ///< star of that plot
        float ats = 0;                            ///< attack animation speed, when not 0
        CfgList<C_m_cfg_ai> ai;                   ///< boss AI levels
        int mpros = 0;                            ///< dragon fruit: charge per second
        int mpro = 0;                             ///< dragon fruit: full charge
        int cpro = 0;                             ///< dragon fruit: starting charge
        CfgMap<std::string, CfgText> aud;         ///< hit sound by body part, or "default"
        CfgRef<C_m_cfg_elud> elude;               ///< elude windows
        CfgText n;                                ///< text key of the name
        CfgText des;                              ///< text key of the close-up's caption
        int es = 0;                               ///< 2: the head elude plays its loop animation
        CfgRef<C_m_cfg_anger2> anger2;            ///< unused: the wave entry's counts
        float Watch_s = 0;                        ///< timing of the box, swimmer and grass kinds
        float Watch_e = 0;                        ///< their second timing, in seconds
        float appear = 0;                         ///< watching kinds watch while farther away than this
        int refm = 0;                             ///< monster that replaces it at the stage's refresh
        int close = 0;                            ///< unused: the wave entry's counts
        CfgText spec;                             ///< text key shown as it emerges
        int aimeff = 0;                           ///< aim effect as it emerges
        CfgText caud;                             ///< sound when its entry close-up ends
        CfgText kaud;                             ///< kill sound
        float krand = 0;                          ///< chance of the kill sounds
        CfgText kh;                               ///< head-kill sound
        CfgText kfh;                              ///< sound when a boomer is placed
        CfgText kf;                               ///< sound when a boomer lands on a car
        CfgText drowning;                         ///< drowning sound
        CfgRef<C_m_cfg_keep> keep;                ///< defence poses
        CfgMap<int, float> hp_pos;                ///< animator state to the height of the hit-point bar
        int head = 0;                             ///< item given when it is captured
        float grow = 0;                           ///< seconds before a broken weapon grows back
        IntList hit;                              ///< [_, 0 by hits or 1 by damage, amount] that breaks a weapon
        int hitda = 0;                            ///< damage of a breaking weapon or rolling watermelon
        int hitbeff = 0;                          ///< effect of a breaking weapon
        IntList eat;                              ///< [_, min, max] seconds between eating idles
        int plb = 0;                              ///< above 0: plays this timeline instead of its spawn set-up
        IntList broken;                           ///< [_, mode, points] of its breakable parts
        FloatRows hsk;                            ///< hit-point phases [_, share, skill or library, argument]
        FloatRows ts;                             ///< time phases
        int emeff = 0;                            ///< effect as it emerges
        CfgList<C_c_lib_cfg_list_monsters> spwm;  ///< monsters spawned from its side mounts
        float strds = 0;                          ///< its radius as a target of range tests
        bool openpath = false;                    ///< walks on the navigation mesh
        float radius = 0;                         ///< navigation agent radius
        float height = 0;                         ///< navigation agent height
        int pathqual = 0;                         ///< obstacle avoidance quality
        float pathp = 0;                          ///< distance within which it heads for a stand point
        bool tarveiw = false;                     ///< the view turns to it when its capture starts
        float detme = 0;                          ///< seconds before the paratroop drop
        int detm = 0;                             ///< monster that the paratrooper drops
        float dropdis = 0;                        ///< drop height of kind 17
        bool offhead = false;                     ///< no head shots
        float att_inte = 0;                       ///< seconds before a trap triggers again
        bool nohp = false;                        ///< no hit-point bar
        float box = 0;                            ///< half size of the blast where a spring lands it
        FloatList move;                           ///< [_, min, max] seconds between random walks
        float m_r = 0;                            ///< radius of random walks
        float rising_h = 0;                       ///< height that the balloon boss rises to
        float stay = 0;                           ///< seconds of rest after an attack
        float b_hp = 0;                           ///< hit points of the balloon
        float weak_t = 0;                         ///< seconds that the balloon boss is weak after falling
        int drop_d = 0;                           ///< damage that it takes from the fall
        IntList sub;                              ///< dragon fruit: charge lost per hit, by gun type
        CfgList<C_m_cfg_color> color;             ///< dragon fruit: colour stages
        float sp = 0;                             ///< speed factor of jumps and like states
        float hp_d = 0;                           ///< share of its hit points whose loss breaks the watermelon
        int chit = 0;                             ///< a clamping crab's damage per shake
        CfgText emaud;                            ///< sound as it emerges
        int p_d = 0;                              ///< damage to the player
        CfgList<Vec3> flymove;                    ///< [_, spawn point, flight points...] of the helicopter
        CfgList<Vec3> dropboomer;                 ///< the helicopter's drop points
        bool posarrow = false;                    ///< no off-screen arrow
        bool spring = false;                      ///< springs cannot launch it
        float dodgemaxdis = 0;                    ///< the basket boss's longest dodge
        float dodgedis = 0;                       ///< its usual dodge

        JSON_FIELDS(r, scale, t, at, ra, sk, pa, crig, exp, a, mt, ctype, aitype, def, def2, da, stat, buf, attr, camp,
                    tar, p, rota, pupp, blend, force, blow, boss, pt, rt, ctr, hp_t, hp_b, drop, supply, pend, walkv,
                    pid, pstar, ats, ai, mpros, mpro, cpro, aud, elude, n, des, es, anger2, Watch_s, Watch_e, appear,
                    refm, close, spec, aimeff, caud, kaud, krand, kh, kfh, kf, drowning, keep, hp_pos, head, grow, hit,
                    hitda, hitbeff, eat, plb, broken, hsk, ts, emeff, spwm, strds, openpath, radius, height, pathqual,
                    pathp, tarveiw, detme, detm, dropdis, offhead, att_inte, nohp, box, move, m_r, rising_h, stay, b_hp,
                    weak_t, drop_d, sub, color, sp, hp_d, chit, emaud, p_d, flymove, dropboomer, posarrow, spring,
                    dodgemaxdis, dodgedis)
    };

    CfgMap<int, C_m_cfg> cfg;  ///< by monster id

    JSON_FIELDS(cfg)
};

}  // namespace GameWorld::GameScripts::CfgByClass
