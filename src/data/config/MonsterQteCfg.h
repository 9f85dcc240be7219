#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Weak-point windows, in which the player must shoot marked parts of a monster.
struct MonsterQteCfg {
    /// A part that may be marked.
    struct C_m_cfg_qte_par {
        int eff = 0;  ///< effect id; unused by the window itself
        int val = 0;  ///< durability
        int m = 0;    ///< wear: 1 by damage, 2 by one per hit, else never

        JSON_FIELDS(eff, val, m)
    };

    struct C_m_Qte_cfg {
        float t = 0;                               ///< seconds that the window stays open
        float ap = 0;                              ///< animation speed meanwhile; 0 leaves it alone
        int rp = 0;                                ///< most parts marked at once
        CfgMap<std::string, C_m_cfg_qte_par> par;  ///< candidates by mount-point key

        JSON_FIELDS(t, ap, rp, par)
    };

    CfgList<C_m_Qte_cfg> cfg;  ///< by a skill's `qte`

    JSON_FIELDS(cfg)
};

}  // namespace GameWorld::GameScripts::CfgByClass
