/*
 * Shakes the main camera's picture by moving its viewport at random for a short time.
 * SetShakeCamera keeps the pause between shakes and enables the component; onEnabled loads the
 * timers, onUpdate runs them and at the end disables it, and onDisabled puts the viewport back.
 * The pause is static, so it is shared by all instances.
 */
#include "frame/effects/ShakeCamera.h"

#include "fight/run/FightManager.h"
#include "frame/scenes/CameraManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "platform/scene/Node.h"

namespace GameWorld {
namespace {

/// The unit of the offsets, as a share of the screen.
constexpr float shakeDelta = 0.005f;
/// A head start, so that the first offset comes at once.
constexpr float kFirstFrameTime = 0.03f;

}  // namespace

REGISTER_COMPONENT(ShakeCamera);

void ShakeCamera::SetShakeCamera() {
    const Handle<ShakeCamera> shake = ShakeCameraIns();
    if (!shake || LastShakeTime > clocks().time()) return;
    LastShakeTime = clocks().time() + shake->ShakeCD;
    shake->setEnabled(true);
    if (FightManager::isShock()) haptics().play(shake->HapticTypes);
}

Handle<ShakeCamera> ShakeCamera::ShakeCameraIns() {
    static Handle<ShakeCamera> found;
    // While the handle is empty, each call searches again.
    if (found) return found;
    if (const Handle<Camera> camera = CameraManager::MainCamera()) found = camera->node().findComponent<ShakeCamera>();
    return found;
}

void ShakeCamera::configure(const Element& element) {
    shakeLevel = element.number("shakeLevel", shakeLevel);
    setShakeTime = element.number("setShakeTime", setShakeTime);
    shakeFps = element.number("shakeFps", shakeFps);
    ShakeCD = element.number("ShakeCD", ShakeCD);
    HapticTypes = static_cast<HapticKind>(element.integer("HapticTypes", 0));
}

void ShakeCamera::onEnabled() {
    isshakeCamera = true;
    selfCamera = node().findComponent<Camera>();
    fps = shakeFps;
    shakeTime = setShakeTime;
    // With 45 offsets a second, 0.03 * 45 is 1.35, so the first update already passes the test.
    frameTime = kFirstFrameTime;
}

void ShakeCamera::onUpdate() {
    if (!isshakeCamera || shakeTime <= 0) return;
    shakeTime -= clocks().delta();
    if (shakeTime <= 0) {
        // onDisabled resets the viewport, so no offset may follow.
        setEnabled(false);
        return;
    }
    frameTime += clocks().delta();
    if (frameTime * fps <= 1) return;
    frameTime = 0;
    selfCamera->viewport = {randomOffset(), randomOffset(), 1, 1};
}

void ShakeCamera::onDisabled() {
    if (selfCamera) selfCamera->viewport = {0, 0, 1, 1};
    isshakeCamera = false;
}

float ShakeCamera::randomOffset() const {
    // At shakeLevel 3 a draw of 0 gives -0.005 and a draw of 1 gives 0.01.
    return shakeDelta * (shakeLevel * rng().real() - 1);
}

}  // namespace GameWorld
