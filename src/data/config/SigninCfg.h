#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// The daily sign-in.
struct SigninCfg {
    CfgList<IntRows> day;  ///< award rows by day

    JSON_FIELDS(day)
};

}  // namespace GameWorld::GameScripts::CfgByClass
