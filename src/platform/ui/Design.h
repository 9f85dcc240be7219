#pragma once

#include "platform/ui/Package.h"

namespace platform::ui {

/// Holds the address of the item that an element of a design came from.
inline constexpr std::string_view kItemAttribute = "#item";
/// Before a controller's name in "color.^c1": look outside the object first, since that is where it was written.
inline constexpr char kOuterMark = '^';

/// An item's design: its source with the items, styles and parameters that it uses worked in, so that only built-in
/// tags and full "ui://" addresses are left. Throws with the file and line of any mistake.
Element expandDesign(const Item& item);

/// The package itself and those it depends on, directly or not, the nearest first.
std::vector<const Package*> reachOf(const Package& package);

}  // namespace platform::ui
