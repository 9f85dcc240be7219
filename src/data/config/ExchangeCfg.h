#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// The exchange counter.
struct ExchangeCfg {
    /// One tab.
    struct C_e_list {
        int16_t id = 0;  ///< item that the tab takes as money
        IntRows list;    ///< rows [_, item id, price, limit, count]

        JSON_FIELDS(id, list)
    };

    CfgList<C_e_list> list;  ///< by tab

    JSON_FIELDS(list)
};

}  // namespace GameWorld::GameScripts::CfgByClass
