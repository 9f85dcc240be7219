#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Visual effects.
struct EffectCfg {
    struct C_e_cfg {
        float pt = 0;           ///< seconds it plays; 0 plays until removed
        int r = 0;              ///< resource id of the model
        CfgText mp;             ///< mount point, on the owner or under the main camera
        int fol = 0;            ///< 1 attached to the mount, 2 kept in front of it, else placed once
        CfgText na;             ///< a label for authors
        Vec3 p;                 ///< position when the caller gives none
        int val = 0;            ///< instances per owner before an idle one is reused
        CfgText au;             ///< sound played with it
        bool cma = false;       ///< the mount point is a child of the main camera
        bool atrk = false;      ///< turns towards the owner's animation points
        Vec3 offset;            ///< local offset, added last
        float scale = 0;        ///< uniform scale; 0 keeps the model's
        FloatList randscale;    ///< [_, min, max] random scale
        FloatList randraotate;  ///< [_, min, max] random roll in degrees

        JSON_FIELDS(pt, r, mp, fol, na, p, val, au, cma, atrk, offset, scale, randscale, randraotate)
    };

    CfgList<C_e_cfg> cfg;  ///< by effect id

    JSON_FIELDS(cfg)
};

}  // namespace GameWorld::GameScripts::CfgByClass
