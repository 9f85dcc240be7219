#pragma once

#include "Game.h"
#include "platform/render/Camera.h"

namespace CoreFoundation::Managers {

/// Stands beside a camera. The one flagged main is how the game reaches the camera that shows the world.
///
///     <CameraManager mainCamera="true" isRenderTex="false" scale="1"/>
class CameraManager final : public Component {
public:
    static Handle<CameraManager> Main() { return mainCameraManager; }
    /// Without a main component it is the platform's main camera, which may be empty too.
    static Handle<platform::Camera> MainCamera();

    Handle<platform::Camera> Camera() const { return camera_; }

    /// From the next late update it draws into a texture of `newScale` times the screen's size, or on the screen.
    void SetRenderSetting(bool rendersToTexture, float newScale);
    /// For a point measured on the full screen, whatever the scale.
    Ray ScreenPointToRay(Vec2 position) const;

    bool WireFrame = false;
    /// Told the new target, which is empty for the screen.
    Callback<Ref<RenderTexture>> TargetChange;

private:
    void configure(const Element& element) override;
    void onCreated() override;
    void onLateUpdate() override;
    void onBeforeCameraDraws() override;
    void onAfterCameraDraws() override;
    void onDestroyed() override;

    void prepare();
    Ref<RenderTexture> wantedTarget() const;

    static inline Handle<CameraManager> mainCameraManager;
    Handle<platform::Camera> camera_;
    bool mainCamera = false;
    bool isRenderTex = false;
    float scale = 1;
};

}  // namespace CoreFoundation::Managers
