#pragma once

#include "platform/core/Element.h"

namespace platform::ui {

/// The game's text for `key`, which `user` names; "@key" while the game has given no lookup, or knows no such key.
std::string lookUpText(const std::string& key, const Element& user);

/// The game's text for `key`, for what draws outside any design; "@key" as above.
std::string lookUpText(const std::string& key);

/// Replaces the texts of a design that the translation store knows.
void translate(Element& design);

/// Whether an attribute holds a text for the player, or one for each page.
bool isTextAttribute(std::string_view name);

}  // namespace platform::ui
