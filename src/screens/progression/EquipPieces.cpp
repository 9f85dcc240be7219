/*
 * Resolves pieces to their items and orders pieces that have none.
 */
#include "screens/progression/EquipPieces.h"

#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemData.h"
#include "data/player/EquipData.h"

namespace GameWorld::UI::Panel {

const ItemData* itemOfPiece(const Ref<EquipData>& piece) {
    return piece ? GlobalConfigManager::findItem(piece->id) : nullptr;
}

std::optional<bool> missingItemGoesLast(const ItemData* a, const ItemData* b) {
    if (a && b) return std::nullopt;
    // With both missing this is false, so neither goes before the other.
    return a && !b;
}

}  // namespace GameWorld::UI::Panel
