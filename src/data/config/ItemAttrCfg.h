#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// What using an item does.
struct ItemAttrCfg {
    static constexpr int kPack = 3;

    struct C_i_cfg {
        int pt = 0;          ///< `kPack`: it opens into `list`
        IntMap attr;         ///< attributes added to the fighting player
        IntRows list;        ///< award rows of a pack
        bool auto_ = false;  ///< written "auto"; unused
        int tempt = 0;       ///< unused
        IntMap attk;         ///< stage key to fixed damage; key 1001 serves all other stages

        JSON_FIELDS(pt, attr, list, auto_, tempt, attk)
    };

    CfgMap<int, C_i_cfg> cfg;  ///< by item id

    JSON_FIELDS(cfg)
};

}  // namespace GameWorld::GameScripts::CfgByClass
