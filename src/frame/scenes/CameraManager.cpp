/*
 * Draws a camera into a scaled texture or onto the screen, and checks that choice every late
 * update. Settings are only stored when they arrive; `onLateUpdate` compares the wanted target
 * with the one in place and tells `TargetChange` of a difference. The camera is looked up in
 * `prepare`, which runs at creation if the app exists and otherwise when `App::Preparing` is
 * raised.
 */
#include "frame/scenes/CameraManager.h"

#include "frame/app/App.h"
#include "platform/host/Screen.h"
#include "platform/scene/Node.h"

namespace CoreFoundation::Managers {

REGISTER_COMPONENT(CameraManager);

Handle<Camera> CameraManager::MainCamera() {
    return mainCameraManager ? mainCameraManager->camera_ : platform::Camera::main();
}

void CameraManager::configure(const Element& element) {
    mainCamera = element.flag("mainCamera");
    SetRenderSetting(element.flag("isRenderTex"), element.number("scale", 1));
}

void CameraManager::onCreated() {
    if (App::Instance()) {
        prepare();
    } else {
        App::Preparing.add(this, &CameraManager::prepare);
    }
}

void CameraManager::prepare() {
    App::Preparing.remove(this, &CameraManager::prepare);
    camera_ = node().findComponent<platform::Camera>();
    if (!mainCamera) return;
    // A second component flagged main still has its own camera by now; it is refused only as the
    // main one.
    if (mainCameraManager) {
        Log::error("The main camera already exists.");
        return;
    }
    mainCameraManager = this;
}

void CameraManager::SetRenderSetting(bool rendersToTexture, float newScale) {
    isRenderTex = rendersToTexture;
    scale = newScale;
}

Ray CameraManager::ScreenPointToRay(Vec2 position) const {
    return camera_->screenPointToRay(position * scale);
}

void CameraManager::onLateUpdate() {
    if (!App::IsInitialized() || !camera_) return;
    const Ref<RenderTexture> target = wantedTarget();
    if (target == camera_->targetTexture) return;
    camera_->targetTexture = target;
    TargetChange(target);
}

Ref<RenderTexture> CameraManager::wantedTarget() const {
    if (!isRenderTex) return nullptr;
    const Vec2 size = screen().size() * scale;
    const int width = truncToInt(size.x);
    const int height = truncToInt(size.y);
    const Ref<RenderTexture>& old = camera_->targetTexture;
    // Handing back the same texture makes the caller see no change. At scale 0.5 a 1920 by 1080
    // screen asks for 960 by 540.
    if (old && old->width() == width && old->height() == height) return old;
    return makeRef<RenderTexture>(width, height);
}

void CameraManager::onBeforeCameraDraws() {
    if (camera_) camera_->wireframe = WireFrame;
}

void CameraManager::onAfterCameraDraws() {
    if (camera_) camera_->wireframe = false;
}

void CameraManager::onDestroyed() {
    // The camera may outlive this component, so it goes back to the screen. `TargetChange` is not
    // told.
    if (camera_) camera_->targetTexture = nullptr;
}

}  // namespace CoreFoundation::Managers
