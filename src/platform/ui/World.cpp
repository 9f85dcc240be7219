/*
 * Passes the UI's few questions about the 3D scene on to the cameras and the renderer, so that
 * callers need only forward declarations of their types.
 */
#include "platform/ui/World.h"

#include <ranges>

#include "platform/render/Camera.h"
#include "platform/render/Drawing.h"
#include "platform/render/canvas/Canvas.h"
#include "platform/scene/Node.h"

namespace platform::ui::world {

Vec2 project(const Camera& camera, Vec3 point) {
    return camera.worldToScreen(point);
}

Sighting sight(const Node& node) {
    if (isHiddenFromCameras(node)) return {};
    const std::vector<Handle<Camera>> cameras = Camera::running();
    // The last running camera is asked first. Cameras that draw into a texture or do not see the
    // node's layer are passed over.
    for (const Handle<Camera>& camera : std::views::reverse(cameras)) {
        if (camera->targetTexture || !(camera->layers & Layers::maskOf(node.layer()))) continue;
        const Vec3 seen = camera->worldToScreen(node.position());
        // The first camera that sees the layer decides: a node in front of its near plane counts
        // as unseen, and no further camera is tried.
        if (seen.z < camera->nearClip) return {};
        // Measures the scale by projecting a second point one unit up along the camera: heights of
        // 300 and 340 pixels give 40 pixels per metre.
        const Vec3 metreUp = camera->worldToScreen(node.position() + camera->node().up());
        return {.pixel = seen, .pixelsPerMetre = metreUp.y - seen.y, .distance = seen.z};
    }
    return {};
}

void setShownInUi(Node& node, bool shown) {
    setHiddenFromCameras(node, shown);
}

void drawModel(Canvas& canvas, Node& node, const Rect& view, const Rect& area) {
    canvas.drawRendered(
        area, [&](int width, int height) -> auto& { return drawPortrait(node, view, width, height); });
}

void drawCameraTarget(Canvas& canvas, const Camera& camera, const Rect& area) {
    if (!camera.targetTexture) return;
    canvas.drawRendered(
        area, [&](int, int) -> auto& { return drawTargetOf(camera); });
}

}  // namespace platform::ui::world
