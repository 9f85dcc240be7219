#pragma once

#include "Game.h"
#include "platform/core/Routine.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"

namespace GameWorld::Tool::Components {

/// Beside a camera: darkens its picture and brightens it again, each time it is added or enabled.
class ScreenFade final : public CameraFilter {
public:
    float lastTime = 2;  ///< Seconds of darkening.
    float fadeTime = 2;  ///< Seconds of brightening.
    Color fadeColor{0.01f, 0.01f, 0.01f, 0};
    /// Runs once, at the darkest moment. It may be set while the picture darkens.
    Action blackAction;
    bool isFading = false;

    Routine FadeIn();

    void addPasses(std::vector<Ref<Material>>& passes) override;

private:
    void configure(const Element& element) override;
    void onCreated() override;
    void onEnabled() override;

    Ref<Material> fadeMaterial;
};

}  // namespace GameWorld::Tool::Components
