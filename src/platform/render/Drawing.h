#pragma once

#include "platform/core/Math.h"

namespace platform {

class Camera;
class Node;

namespace gpu {
class Texture;
}

/// Draws the screen's cameras into the bound framebuffer, then the UI, then the components' overlays.
void drawFrame();

/// Draws a camera into its target texture.
const gpu::Texture& drawTargetOf(const Camera& camera);

/// Draws what lies in `view` (the units of the node's parent, y up) of a node and all below it, without perspective
/// and on nothing. The texture is good until the next call.
const gpu::Texture& drawPortrait(Node& node, const Rect& view, int width, int height);

/// Keeps a node and all below it from every camera, or gives it back.
void setHiddenFromCameras(const Node& node, bool hidden);
bool isHiddenFromCameras(const Node& node);

}  // namespace platform
