#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace platform {
class Camera;
class Canvas;
class Node;
}  // namespace platform

// All that the UI asks of the 3D renderer.
namespace platform::ui::world {

/// The screen pixel at which `camera` shows a point.
Vec2 project(const Camera& camera, Vec3 point);

/// How a node appears to the front screen camera that sees its layer.
struct Sighting {
    Vec2 pixel;
    float pixelsPerMetre = 0;
    /// 0 when no camera sees it, or it is behind the camera.
    float distance = 0;
};
Sighting sight(const Node& node);

/// Keeps a node and all below it from the cameras, or gives it back to them.
void setShownInUi(Node& node, bool shown);

/// Draws the part of a model that lies in `view` (its parent's units, y up) into `area` of the canvas.
void drawModel(Canvas& canvas, Node& node, const Rect& view, const Rect& area);

/// Draws the camera's target texture, if it has one.
void drawCameraTarget(Canvas& canvas, const Camera& camera, const Rect& area);

}  // namespace platform::ui::world
