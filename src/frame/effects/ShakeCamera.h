#pragma once

#include "Game.h"
#include "platform/render/Camera.h"
#include "platform/services/Haptics.h"

namespace GameWorld {

/// Beside the main camera, and disabled until a shake is asked for.
///
///     <ShakeCamera HapticTypes="5" shakeLevel="3" setShakeTime=".5" shakeFps="45" ShakeCD="1" enabled="false"/>
class ShakeCamera final : public Component {
public:
    float shakeLevel = 3;       ///< The spread of the offsets.
    float setShakeTime = 0.5f;  ///< The seconds that one shake lasts.
    float shakeFps = 45;        ///< Offsets in a second.
    float ShakeCD = 1;          ///< The least seconds from one shake to the next.
    HapticKind HapticTypes = HapticKind::Selection;
    bool isshakeCamera = false;

    /// Shakes the picture and, if the player allows it, the device. Ignored too soon after the last shake.
    static void SetShakeCamera();

    /// The main camera's; empty when it has none.
    static Handle<ShakeCamera> ShakeCameraIns();

private:
    void configure(const Element& element) override;
    void onEnabled() override;
    void onUpdate() override;
    void onDisabled() override;

    float randomOffset() const;

    /// The game time before which requests are ignored.
    static inline float LastShakeTime = 0;

    Handle<Camera> selfCamera;
    float fps = 0;
    float shakeTime = 0;  ///< What is left of it.
    float frameTime = 0;  ///< Since the last offset.
};

}  // namespace GameWorld
