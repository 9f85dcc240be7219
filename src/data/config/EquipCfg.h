#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Equipment rules. Lists "by quality" hold quality q at element q + 1.
struct EquipCfg {
    struct C_e_lv_att {
        IntMap att;  ///< attribute id to value
        int s = 0;   ///< combat score

        JSON_FIELDS(att, s)
    };

    CfgMap<int, CfgText> attName2;              ///< attribute id to the text key of its name
    CfgMap<int, bool> att_noshow;               ///< attributes hidden from tips
    TextList item_color;                        ///< "#RRGGBB" by quality
    IntMap pos_idx;                             ///< item type to its index in `lv`
    CfgList<CfgList<IntRows>> lv;               ///< `lv[position][level]`: cost rows of the next level
    IntList lvMax;                              ///< highest level, by quality
    FloatList recoverRate;                      ///< [_, share of items refunded, share of gold refunded]
    CfgMap<int, CfgList<IntRows>> recoverItem;  ///< item type to refund rows by quality
    IntList combie_money;                       ///< gold price of an evolution, by quality
    CfgMap<int, IntList> combie_equip;          ///< item id to its evolution [_, target id, rule, count]
    CfgMap<int, bool> base_att;                 ///< unused
    CfgMap<int, bool> rate_att;                 ///< attributes shown as percentages
    IntList att_sort;                           ///< attribute ids / 100, in display order
    CfgMap<int, C_e_lv_att> lv_att;             ///< item id to the piece's base values
    CfgMap<int, CfgList<C_e_lv_att>> lv_att2;   ///< `Type` * 100 + `Type_Equip` to the bonus by level
    CfgMap<int, IntRows> skill;                 ///< item id to rows [_, fight talent, level]
    IntMap star;                                ///< quality + 1 to the star frame shown

    JSON_FIELDS(attName2, att_noshow, item_color, pos_idx, lv, lvMax, recoverRate, recoverItem, combie_money,
                combie_equip, base_att, rate_att, att_sort, lv_att, lv_att2, skill, star)
};

}  // namespace GameWorld::GameScripts::CfgByClass
