#pragma once

#include "data/config/BaseCfg.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Where each screen sits, how it is shown and what unlocks it.
struct PanelCfg : BaseCfg {
    struct C_p_cfg {
        int p = 0;                          ///< placement: -1 unmoved, 0 full screen, 1 to 9 a grid from the top left
        int x = 0;                          ///< offset from that place, in UI units
        int y = 0;                          ///< likewise
        CfgText u;                          ///< UI package; empty means the panel's name
        TextList m_tab;                     ///< [_, panels shown as tabs...]
        int so = 0;                         ///< sorting order; 0 leaves the default
        IntList sort;                       ///< [_, tab for each page of the tab control...]
        float tx = 0;                       ///< unused
        float ty = 0;                       ///< unused
        bool pop = false;                   ///< shown as a popup
        CfgText sound;                      ///< played when shown
        bool child = false;                 ///< only ever shown inside another panel
        bool modal = false;                 ///< blocks what lies behind it
        TextList m_tabString;               ///< [_, tab texts...]
        TextList m_tabName;                 ///< unused
        IntList open;                       ///< [_, player level, stage key] that unlock it; the key is optional
        CfgMap<std::string, IntList> show;  ///< child path to a rule like `open` that reveals it
        bool back = false;                  ///< the back key closes it even without a close button

        JSON_FIELDS(p, x, y, u, m_tab, so, sort, tx, ty, pop, sound, child, modal, m_tabString, m_tabName, open, show,
                    back)
    };

    /// A button of the main screen's side menus.
    struct C_p_menu {
        int icon = 0;   ///< icon id
        CfgText panel;  ///< panel that it opens
        CfgText n;      ///< text key of its title
        int red = 0;    ///< red-dot kind

        JSON_FIELDS(icon, panel, n, red)
    };

    CfgMap<std::string, C_p_cfg> cfg;  ///< by panel name
    CfgList<CfgList<C_p_menu>> menu;   ///< [_, left menu, right menu]

    JSON_FIELDS(cfg, menu)
    void parse(const JsonObject& json) override;
};

}  // namespace GameWorld::GameScripts::CfgByClass
