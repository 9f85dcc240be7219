#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// The lobby shop.
struct ShopCfg {
    /// A kind of chest.
    struct C_s_box_list {
        int money = 0;   ///< gem price
        int money2 = 0;  ///< gem price of opening it again at once
        int cd = 0;      ///< seconds between free openings
        int cd2 = 0;     ///< seconds until a new player's first free one
        int c = 0;       ///< keys per opening; for kind 3 the number of prizes
        int16_t id = 0;  ///< item id of the key
        int count = 0;   ///< kind 2: openings per guaranteed better prize
        int count2 = 0;  ///< kind 3: which of its prizes is the better one

        JSON_FIELDS(money, money2, cd, cd2, c, id, count, count2)
    };

    /// Prize pools, each of rows [_, weight in 1/10000, item id, count].
    struct C_s_box_lib_list {
        int c = 0;      ///< draws made in the tier before this set applies
        IntRows item1;  ///< first pool
        IntRows item2;  ///< second pool
        IntRows item3;  ///< third pool

        JSON_FIELDS(c, item1, item2, item3)
    };

    /// A tier of prizes.
    struct C_s_box_lib {
        int chapter = 0;                 ///< progress from which it applies
        CfgList<C_s_box_lib_list> list;  ///< pool sets
        int count = 0;                   ///< a draw count of the tier

        JSON_FIELDS(chapter, list, count)
    };

    struct C_s_box {
        CfgList<C_s_box_list> list;         ///< by kind: 1 chest, 2 super chest, 3 ten super chests
        CfgList<CfgList<C_s_box_lib>> lib;  ///< [_, tiers of kind 1, tiers of kinds 2 and 3]

        JSON_FIELDS(list, lib)
    };

    /// A pack of gold or gems.
    struct C_s_buy {
        int m = 0;        ///< gold: seconds of income it is worth; gems: how many
        int m2 = 0;       ///< bonus
        int i = 0;        ///< icon id
        int p = 0;        ///< gem price
        CfgText id;       ///< product id
        int type = 0;     ///< unused
        int adv = 0;      ///< above 0: paid with a video, this many times a day
        float price = 0;  ///< figure for analytics labels
        CfgText effect;   ///< address of the effect on its row
        float scale = 0;  ///< scale of that effect
        CfgText n;        ///< text key of the name

        JSON_FIELDS(m, m2, i, p, id, type, adv, price, effect, scale, n)
    };

    /// A pack of the day.
    struct C_s_immbuy_gift {
        CfgText n;      ///< text key of the name
        IntRows award;  ///< award rows
        IntList price;  ///< [_, price kind, price, former price, value multiple]
        CfgText id;     ///< product id
        int type = 0;   ///< unused

        JSON_FIELDS(n, award, price, id, type)
    };

    struct C_s_immbuy {
        CfgText title;                           ///< text key
        CfgList<CfgList<C_s_immbuy_gift>> gift;  ///< packs by weekday, Monday being 1

        JSON_FIELDS(title, gift)
    };

    /// One step of a direct gift.
    struct C_s_immbuy2_level {
        int max = 0;         ///< takes per period; -1 is unlimited
        int rtype = 0;       ///< unused
        IntRows award;       ///< award rows
        FloatList price;     ///< [_, 5 video or 6 pack or 7 claim, figure for analytics]
        bool close = false;  ///< the screen closes after the claim
        CfgText id;          ///< product id
        CfgText jump;        ///< panel to open instead
        int type = 0;        ///< unused
        int itype = 0;       ///< unused
        int level = 0;       ///< its own index
        CfgText title;       ///< text key
        int node_type = 0;   ///< the `type` of its gift

        JSON_FIELDS(max, rtype, award, price, close, id, jump, type, itype, level, title, node_type)
    };

    /// A direct gift.
    struct C_s_immbuy2 {
        bool hid = false;                           ///< hidden
        int type = 0;                               ///< 1 first pack, 2 daily, 3 weekly
        CfgList<CfgList<C_s_immbuy2_level>> level;  ///< by week index, then by step
        int max = 0;                                ///< takes per period over all steps; below 1 is unlimited

        JSON_FIELDS(hid, type, level, max)
    };

    CfgRef<C_s_box> box;           ///< chests
    int ratio = 0;                 ///< unused
    CfgList<C_s_buy> buy1;         ///< gold packs
    CfgList<C_s_buy> buy2;         ///< gem packs
    IntRows first;                 ///< award rows of the first pack
    CfgRef<C_s_immbuy> immbuy;     ///< packs of the day
    CfgList<C_s_immbuy2> immbuy2;  ///< direct gifts, in the order of their `type`

    JSON_FIELDS(box, ratio, buy1, buy2, first, immbuy, immbuy2)
};

}  // namespace GameWorld::GameScripts::CfgByClass
