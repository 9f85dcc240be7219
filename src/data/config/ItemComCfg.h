#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Recipes that turn fragments into a random item.
struct ItemComCfg {
    struct C_i2_cfg {
        int n = 0;     ///< fragments that one combination takes
        IntRows list;  ///< rows [_, item id, weight]

        JSON_FIELDS(n, list)
    };

    CfgMap<int16_t, C_i2_cfg> cfg;  ///< by the fragment's item id

    JSON_FIELDS(cfg)
};

}  // namespace GameWorld::GameScripts::CfgByClass
