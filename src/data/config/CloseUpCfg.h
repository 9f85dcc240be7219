#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Camera close-ups.
struct CloseUpCfg {
    struct C_c_CloseUpCfg {
        int style_s = 0;        ///< blend style going in, plus one
        int style_e = 0;        ///< blend style coming back, plus one
        float time_s = 0;       ///< seconds of the blend going in
        float time_e = 0;       ///< seconds of the blend coming back
        Vec3 offset;            ///< the camera's place, relative to the target
        Vec3 rotate;            ///< the point aimed at, relative to the target
        float delay = 0;        ///< seconds before the caption
        float ct = 0;           ///< seconds to read the caption
        bool offpanel = false;  ///< no caption
        float resct = 0;        ///< above 0: ends by itself this many seconds after blending in

        JSON_FIELDS(style_s, style_e, time_s, time_e, offset, rotate, delay, ct, offpanel, resct)
    };

    CfgList<C_c_CloseUpCfg> cfg;  ///< by close-up id

    JSON_FIELDS(cfg)
};

}  // namespace GameWorld::GameScripts::CfgByClass
