#pragma once

#include <algorithm>
#include <optional>

#include "Game.h"
#include "platform/ui/Object.h"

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

/// Which of these slots was tapped, or 0 when none. A filled slot's user data is the piece it shows, so a slot is
/// known by which button it is rather than by its user data.
template <class Slots>
int tappedSlot(const Slots& slots, const ui::TouchEvent& touch) {
    const auto tapped = std::ranges::find_if(slots, [&](const auto& slot) {
        return touch.sender && static_cast<const void*>(slot.get()) == static_cast<const void*>(touch.sender.get());
    });
    return tapped == std::ranges::end(slots) ? 0 : static_cast<int>(tapped - std::ranges::begin(slots));
}

}  // namespace GameWorld::UI::Panel
