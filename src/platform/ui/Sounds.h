#pragma once

#include <string_view>

namespace platform::ui {

/// Plays the sound item at a "ui://" address on the effects channel.
void playSound(std::string_view url);

}  // namespace platform::ui
