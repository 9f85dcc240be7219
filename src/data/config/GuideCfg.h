#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// The tutorial.
struct GuideCfg {
    /// What starts a guide by itself.
    struct C_g_trigger {
        int level = 0;  ///< stage key of the player's progress
        int plant = 0;  ///< above 0: the first plot is planted
        int tarlv = 0;  ///< stage key of the running fight
        int millk = 0;  ///< gold waiting at the shop
        IntList step;   ///< [_, body slots plus one...] that have something to wear
        int inten = 0;  ///< body slot plus one whose piece is still at level 1
        int gun = 0;    ///< gun type

        JSON_FIELDS(level, plant, tarlv, millk, step, inten, gun)
    };

    /// When a step is the current one. Only one field decides.
    struct C_g_cfg_cond {
        int level = 0;     ///< stage key picked on the map
        CfgText panel;     ///< this panel is showing
        CfgText select;    ///< "panel.path" of a button that is selected
        CfgText btn;       ///< "panel.path" of a component that was clicked
        int talent = 0;    ///< unused
        int dead = 0;      ///< unused
        int index = 0;     ///< the guide is past this step
        bool ani = false;  ///< a screen has finished its guided animation
        int step = 0;      ///< something is worn in this body slot

        JSON_FIELDS(level, panel, select, btn, talent, dead, index, ani, step)
    };

    /// One step.
    struct C_g_cfg {
        CfgText btn;                ///< path of the target inside the panel `name`
        Vec2 offset;                ///< the finger's offset from the target
        Vec2 size;                  ///< size of the highlighted rectangle
        CfgText name;               ///< panel that holds the target
        CfgText open;               ///< overlay panel that shows the step
        bool pause = false;         ///< pauses the fight
        CfgRef<C_g_cfg_cond> cond;  ///< absent means always
        bool scene = false;         ///< unused
        int eff = 0;                ///< marker effect in the level
        int mt = 0;                 ///< monster kind pointed at
        int use = 0;                ///< unused
        int level = 0;              ///< stage key whose map object is the target
        int slide = 0;              ///< drag lock: 1 all, 2 vertical, 3 horizontal
        int trans = 0;              ///< above 0: a transition step with this bubble style
        int aim = 0;                ///< monster kind that the aim marker follows
        Vec3 rot;                   ///< view angles that the aiming lesson starts with
        CfgText epanel;             ///< panel opened when the step is done
        bool untouch = false;       ///< the overlay lets touches through
        int mode = 0;               ///< 1: the target is lifted above the overlay
        float ns = 0;               ///< seconds until it advances by itself; 0 waits for a click
        float delay = 0;            ///< polling interval in seconds after this step
        float smo = 0;              ///< seconds that the finger glides
        float pas = 0;              ///< seconds before it glides
        float fr = 0;               ///< the finger's rotation in degrees
        float reft = 0;             ///< polling interval in seconds from this step on
        int so = 0;                 ///< the overlay's sorting order; 0 means 30
        int step = 0;               ///< equipment type - 100 whose bag cell is the target
        int item = 0;               ///< unused
        int red = 0;                ///< red-dot type plus one, shown on `rc`
        CfgText rc;                 ///< path of the component that carries the red dot
        int node = 0;               ///< funnel step logged when shown
        int node_click = 0;         ///< funnel step logged when clicked
        int gun = 0;                ///< gun type whose bag cell is the target

        JSON_FIELDS(btn, offset, size, name, open, pause, cond, scene, eff, mt, use, level, slide, trans, aim, rot,
                    epanel, untouch, mode, ns, delay, smo, pas, fr, reft, so, step, item, red, rc, node, node_click,
                    gun)
    };

    CfgList<CfgList<C_g_cfg>> cfg;     ///< steps by guide kind
    CfgMap<int, C_g_trigger> trigger;  ///< by guide kind, scanned in this order

    JSON_FIELDS(cfg, trigger)
};

}  // namespace GameWorld::GameScripts::CfgByClass
