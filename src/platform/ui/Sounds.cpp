/*
 * Turns an item's address into that of its sound asset, fetches the asset and plays it.
 */
#include "platform/ui/Sounds.h"

#include "platform/assets/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Package.h"

namespace platform::ui {

void playSound(std::string_view url) {
    audio().playEffect(assets().get<Sound>(itemAt(url).soundAddress()));
}

}  // namespace platform::ui
