#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Mails that the game writes itself. The mail service answers in the same form.
struct MailCfg {
    struct C_m_cfg {
        int ace = 0;    ///< the state it arrives in
        CfgText title;  ///< subject
        CfgText cont;   ///< body
        int overt = 0;  ///< days until it expires
        IntRows award;  ///< attached award rows

        JSON_FIELDS(ace, title, cont, overt, award)
    };

    CfgMap<int, C_m_cfg> cfg;  ///< by mail id

    JSON_FIELDS(cfg)
};

}  // namespace GameWorld::GameScripts::CfgByClass
