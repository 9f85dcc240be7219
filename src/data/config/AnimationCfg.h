#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Events inside animation clips: the frame on which a blow lands, a magazine clicks in, a foot falls.
struct AnimationCfg {
    /// One event of a clip.
    struct C_a {
        int f = 0;  ///< the frame inside the clip
        IntList d;  ///< [_, event kind, arguments...]

        JSON_FIELDS(f, d)
    };

    /// Clip short name to that clip's events.
    using Clips = CfgMap<std::string, CfgList<C_a>>;

    CfgMap<int, Clips> monster;  ///< by the monster's resource id
    CfgMap<int, Clips> player;   ///< by the id of the weapon in hand
    CfgMap<int, Clips> npc;      ///< by the NPC's resource id
    TextList auds;               ///< sound names, indexed by the argument of event kind 103

    JSON_FIELDS(monster, player, npc, auds)
};

}  // namespace GameWorld::GameScripts::CfgByClass
