#pragma once

#include <optional>

#include "Game.h"

namespace GameWorld::GameScripts::Manager {
class EquipData;
struct ItemData;
}  // namespace GameWorld::GameScripts::Manager

namespace GameWorld::UI::Panel {

/// The item of a piece, or null for no piece or an id missing from the item table.
const ItemData* itemOfPiece(const Ref<EquipData>& piece);

/// Sorting pieces: one whose item is missing goes after every other, which keeps the order strict. Answers whether
/// `a` goes before `b` on that ground alone, or nothing when both have their item.
std::optional<bool> missingItemGoesLast(const ItemData* a, const ItemData* b);

}  // namespace GameWorld::UI::Panel
