#pragma once

#include "data/config/CfgTypes.h"

namespace GameWorld::GameScripts::Manager {

/// One row of the item table. Ids below 100 are currencies.
struct ItemData {
    int16_t id = 0;
    CfgText Name;            ///< in the current language
    int16_t Icon = 0;        ///< icon id
    int16_t Res = 0;         ///< resource id of its model when dropped
    uint8_t Qua = 0;         ///< quality, from 0
    int16_t Lv = 0;          ///< level
    int16_t Over = 0;        ///< stack limit
    int16_t Type = 0;        ///< 101 to 106 are equipment, 101 being guns
    int16_t Type_Equip = 0;  ///< kind within an equipment type
    int16_t Buff = 0;        ///< buff id
    int16_t BuffRate = 0;    ///< that buff's rate
    int16_t SceneRes = 0;    ///< a weapon's id: gun type * 100 + variant
    int16_t dropEffect = 0;  ///< effect played where it lands
    CfgText des;             ///< description, in the current language
};

}  // namespace GameWorld::GameScripts::Manager
