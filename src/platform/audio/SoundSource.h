#pragma once

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace platform {

/// A channel carried by a node. It stops when it is disabled or destroyed.
class SoundSource final : public Component, public SoundChannel {
protected:
    void onDisabled() override;
    void onDestroyed() override;
};

}  // namespace platform
