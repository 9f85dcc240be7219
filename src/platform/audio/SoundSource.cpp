/*
 * Both hooks end all the channel's voices, one-shots included.
 */
#include "platform/audio/SoundSource.h"

namespace platform {

void SoundSource::onDisabled() {
    stop();
}

void SoundSource::onDestroyed() {
    stop();
}

}  // namespace platform
