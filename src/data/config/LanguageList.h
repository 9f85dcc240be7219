#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// The languages that the settings offer.
struct languageList {
    TextList list;                                   ///< element N + 1 is the name of language N
    IntMap index;                                    ///< the device's language code to N
    CfgMap<int, CfgMap<std::string, CfgText>> font;  ///< unused

    JSON_FIELDS(list, index, font)
};

}  // namespace GameWorld::GameScripts::CfgByClass
