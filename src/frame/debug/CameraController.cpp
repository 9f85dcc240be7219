/*
 * Adds up pointer movement as pitch and yaw in `targetAngles` and writes the sum to the node in
 * frames with a touch.
 */
#include "frame/debug/CameraController.h"

#include "platform/host/Input.h"
#include "platform/scene/Node.h"

namespace Assets::Scripts {

REGISTER_COMPONENT(CameraController);

void CameraController::configure(const Element& element) {
    sensitivityX = element.number("sensitivityX", sensitivityX);
    sensitivityY = element.number("sensitivityY", sensitivityY);
}

void CameraController::onStarted() {
    mytTansform = node();
}

void CameraController::onUpdate() {
    if (input().touches().empty()) return;
    const Vec2 movement = input().pointerDelta();
    // With both sensitivities at 0.2, a movement of (10, 5) adds 2 to y and takes 1 from x.
    targetAngles.x -= movement.y * sensitivityY;
    targetAngles.y += movement.x * sensitivityX;
    mytTansform->setLocalEulerAngles(targetAngles);
}

}  // namespace Assets::Scripts
