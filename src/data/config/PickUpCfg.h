#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Props placed in a level for monsters to pick up.
struct PickUpCfg {
    struct C_p_Cfg {
        int r = 0;        ///< resource id of the model
        Vec3 pos;         ///< world position
        Vec3 rot;         ///< Euler angles in degrees
        float scale = 0;  ///< uniform scale

        JSON_FIELDS(r, pos, rot, scale)
    };

    CfgList<C_p_Cfg> cfg;  ///< by the numbers in a stage's `pick`

    JSON_FIELDS(cfg)
};

}  // namespace GameWorld::GameScripts::CfgByClass
