#pragma once

#include "Game.h"

namespace GameWorld::GameScripts::Manager {

/// One piece of equipment. Pieces are told apart by identity: the same one moves between the bag and a body slot.
class EquipData : public Shared {
public:
    EquipData(int16_t id, bool isBody) : EquipData(id, 1, isBody) {}
    EquipData(int16_t id, int level, bool isBody) : isBody(isBody), id(id), Level(level) {}

    Ref<EquipData> clone() const { return makeRef<EquipData>(id, Level, isBody); }

    bool isBody;  ///< worn
    int16_t id;   ///< item id
    int Level;
};

}  // namespace GameWorld::GameScripts::Manager
