#pragma once

#include <vector>

#include "platform/core/Tweens.h"
#include "platform/scene/Node.h"

// Tweens whose target is a node, so `tweens().kill(node)` ends them. Each starts from wherever the node is when its
// delay is over.
namespace platform {

Tween& tweenPosition(Node& node, Vec3 end, float duration);
/// Moves only the height in the world, so it can run beside other movement.
Tween& tweenHeight(Node& node, float end, float duration);
Tween& tweenScale(Node& node, Vec3 end, float duration);

/// These turn the shortest way.
Tween& tweenRotation(Node& node, Quat end, float duration);
Tween& tweenLocalRotation(Node& node, Quat end, float duration);

enum class Turn { Freely, AboutY };
Tween& tweenLookAt(Node& node, Vec3 point, float duration, Turn turn = Turn::Freely);

struct PathOptions {
    /// A smooth curve through the points instead of straight lines.
    bool isCurved = false;
    /// The pieces into which each stretch of a curve is cut.
    int samplesPerSegment = 10;
    /// When above 0, the node faces the point that lies this share of the whole path ahead.
    float lookAhead = 0;
};

/// Moves through `points` in the world at an even pace.
Tween& tweenPath(Node& node, std::vector<Vec3> points, float duration, PathOptions options = {});

}  // namespace platform
