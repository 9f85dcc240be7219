#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// The idle business: fruit plots, the zombies that work them and the milk-tea shop.
struct PlaceCfg {
    struct C_p_gift_lib {
        int num = 0;   ///< draws per gift period
        IntRows list;  ///< rows [_, item id, count, weight]

        JSON_FIELDS(num, list)
    };

    /// Mystery gifts that pile up between collections.
    struct C_p_gift {
        int t = 0;                  ///< seconds of one gift period
        int maxT = 0;               ///< seconds after which money and gifts stop growing
        int cd = 0;                 ///< seconds after a collection before its red dot shows
        IntList chapter;            ///< index into `lib` by progress
        CfgList<C_p_gift_lib> lib;  ///< gift libraries

        JSON_FIELDS(t, maxT, cd, chapter, lib)
    };

    /// A skin of the shop. Positions are UI units.
    struct C_p_milkShop {
        CfgText n;             ///< text key of the name
        int icon = 0;          ///< icon id
        IntList open;          ///< [_, kind, item id, count] that unlocks it; absent is free
        IntList att;           ///< [_, income bonus in percent, second bonus]
        bool invalid = false;  ///< cannot be unlocked
        IntList player_att;    ///< [_, attribute id, value] that the owner gains
        IntList bg;            ///< [_, picture, x, y] behind the counter
        IntList front;         ///< [_, picture, x, y] of the counter
        int pi = 0;            ///< picture of the drink
        IntList piMask;        ///< [_, picture, x, y] of the drink's mask
        IntList skeleton;      ///< [_, x, y] of the cashier
        int cx = 0;            ///< x of the customers
        int fx = 0;            ///< x that harvested fruit flies to
        int px = 0;            ///< x of the counter in the skin preview
        int py = 0;            ///< its y
        int actpx = 0;         ///< x of the counter on the unlock showcase
        int actpy = 0;         ///< its y
        int tippx = 0;         ///< x of the counter in the item tip
        int tippy = 0;         ///< its y
        CfgText text;          ///< text key that says where to get it

        JSON_FIELDS(n, icon, open, att, invalid, player_att, bg, front, pi, piMask, skeleton, cx, fx, px, py, actpx,
                    actpy, tippx, tippy, text)
    };

    /// The price of a zombie's next level; both rows are paid.
    struct C_p_lvup {
        IntList needitem;   ///< [_, item id, count]
        IntList needmoney;  ///< [_, currency id, amount]

        JSON_FIELDS(needitem, needmoney)
    };

    /// A bonus that a zombie's level unlocks.
    struct C_p_lvatt {
        CfgText n;     ///< text key
        int type = 0;  ///< 1 income, 2 can grow, 3 variation chance, 4 its luck, 5 growth chance
        IntList att;   ///< [_, value]
        int luck = 0;  ///< the level from which it applies

        JSON_FIELDS(n, type, att, luck)
    };

    /// The price of a zombie's next star. Costs are [_, item id, count].
    struct C_p_starup {
        IntList needitem;       ///< cost of one progress step
        IntList needmoney;      ///< paid with it
        int value = 0;          ///< progress that one step adds
        IntList starneeditem;   ///< cost of the star itself; absent comes free
        IntList starneedmoney;  ///< paid with it

        JSON_FIELDS(needitem, needmoney, value, starneeditem, starneedmoney)
    };

    /// A fight bonus that a zombie's stars unlock.
    struct C_p_staratt {
        IntList att;      ///< [_, attribute id, value]
        IntList monster;  ///< [_, monster ids...] it counts against; absent for all
        int luck = 0;     ///< the star from which it applies

        JSON_FIELDS(att, monster, luck)
    };

    /// A plot.
    struct C_p_fruits {
        CfgText n;                         ///< text key of the name
        int icon = 0;                      ///< icon id
        FloatList p;                       ///< pivot of the produce icon
        FloatList c;                       ///< [_, r, g, b] of its drink
        IntList res;                       ///< [_, model id, scale, yaw] on the plot
        IntList res1;                      ///< the same on the level-up screen
        IntList att;                       ///< [_, price, seconds per harvest]
        int chapter = 0;                   ///< stage key that opens it
        int drop = 0;                      ///< figure shown with its gifts
        IntList pos;                       ///< placement on the screen
        IntList lv;                        ///< unused
        CfgList<C_p_lvup> lv_up;           ///< by present level
        CfgList<C_p_lvatt> lv_attarr;      ///< level bonuses
        IntList star;                      ///< progress needed, by the star to reach
        CfgList<C_p_starup> star_up;       ///< by the star to reach
        CfgList<C_p_staratt> star_attarr;  ///< star bonuses
        int kiwi_time = 0;                 ///< seconds between growth rolls
        int prob = 0;                      ///< chance in 1/10000 that a roll grows something
        int adv_prob = 0;                  ///< chance in 1/10000 that it is a variation fruit
        IntList lv_addAtt;                 ///< price added, by level

        JSON_FIELDS(n, icon, p, c, res, res1, att, chapter, drop, pos, lv, lv_up, lv_attarr, star, star_up, star_attarr,
                    kiwi_time, prob, adv_prob, lv_addAtt)
    };

    /// The income boost that a video buys.
    struct C_p_adv {
        int c = 0;     ///< unused
        int time = 0;  ///< seconds per video
        int rate = 0;  ///< price multiplier

        JSON_FIELDS(c, time, rate)
    };

    /// A page of the in-house advert.
    struct C_p_privateAdv {
        int lv = 0;        ///< unused
        int point = 0;     ///< unused
        int skin = 0;      ///< index into `milkShop`
        int time = 0;      ///< seconds of the countdown; only row 1's counts
        int offx = 0;      ///< x of the counter on its page
        CfgText test;      ///< text key of the first line
        CfgText test1;     ///< text key of the second line
        int time_chg = 0;  ///< unused

        JSON_FIELDS(lv, point, skin, time, offx, test, test1, time_chg)
    };

    CfgRef<C_p_gift> gift;               ///< mystery gifts
    CfgList<C_p_milkShop> milkShop;      ///< by skin
    CfgList<C_p_fruits> fruits;          ///< by plot
    CfgList<IntRows> kiwi_Rw;            ///< [_, award rows of a kiwi, attribute rows of a variation fruit]
    CfgList<IntRows> layBg;              ///< floor backgrounds
    CfgRef<C_p_adv> adv;                 ///< video boost
    CfgList<C_p_privateAdv> privateAdv;  ///< advert pages
    float time = 0;                      ///< seconds of one income period; above 0
    int baseMoney = 0;                   ///< gold per period without any plot
    int advTime = 0;                     ///< seconds before the advert turns its page, less one
    IntList useKiwiMoney;                ///< [_, item id, count] paid to eat a variation fruit

    JSON_FIELDS(gift, milkShop, fruits, kiwi_Rw, layBg, adv, privateAdv, time, baseMoney, advTime, useKiwiMoney)
};

}  // namespace GameWorld::GameScripts::CfgByClass
