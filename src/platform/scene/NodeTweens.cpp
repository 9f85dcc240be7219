/*
 * Builds tweens that move, turn and scale a node through its own getters and setters. The
 * callbacks hold the node by reference, and each tween is also given the node as its target.
 * Property tweens pass a getter, an end value and a setter, while looking at a point and following
 * a path work from a progress value and fix their start on the first step.
 */
#include "platform/scene/NodeTweens.h"

#include <optional>

#include "platform/core/Polyline.h"

namespace platform {
namespace {

template <class T, class Getter>
Tween& tweenProperty(Node& node, Getter get, void (Node::*set)(T), T end, float duration) {
    return tweens().to(
        node, [&node, get] { return (node.*get)(); }, end, duration, [&node, set](T value) { (node.*set)(value); });
}

}  // namespace

Tween& tweenPosition(Node& node, Vec3 end, float duration) {
    return tweenProperty(node, &Node::position, &Node::setPosition, end, duration);
}

Tween& tweenHeight(Node& node, float end, float duration) {
    // Reads x and z afresh at each step, so what other movement did to them in between is kept.
    const auto setHeight = [&node](float height) { node.setPosition({node.position().x, height, node.position().z}); };
    return tweens().to(
        node, [&node] { return node.position().y; }, end, duration, setHeight);
}

Tween& tweenScale(Node& node, Vec3 end, float duration) {
    return tweenProperty(node, &Node::localScale, &Node::setLocalScale, end, duration);
}

Tween& tweenRotation(Node& node, Quat end, float duration) {
    return tweenProperty(node, &Node::rotation, &Node::setRotation, end, duration);
}

Tween& tweenLocalRotation(Node& node, Quat end, float duration) {
    return tweenProperty(node, &Node::localRotation, &Node::setLocalRotation, end, duration);
}

Tween& tweenLookAt(Node& node, Vec3 point, float duration, Turn turn) {
    return tweens().start(
        node, duration, [=, &node, from = std::optional<Quat>(), to = Quat()](float progress) mutable {
            // Set on the first step and kept in the callback, so later steps blend between the
            // same two rotations.
            if (!from) {
                const Vec3 direction =
                    turn == Turn::AboutY ? flattened(point - node.position()) : point - node.position();
                from = node.rotation();
                // A node standing on the point has no direction to face and keeps its rotation.
                to = isZero(direction) ? *from : lookRotation(direction);
            }
            node.setRotation(tweenBetween(*from, to, progress));
        });
}

Tween& tweenPath(Node& node, std::vector<Vec3> points, float duration, PathOptions options) {
    return tweens().start(node, duration, [=, &node, path = std::optional<Polyline>()](float progress) mutable {
        if (!path) {
            // The path has to begin at the node. From the origin, a first point of (5, 0, 0) gets
            // (0, 0, 0) put before it, while a first point at the origin is not doubled.
            if (points.empty() || !isZero(points.front() - node.position())) {
                points.insert(points.begin(), node.position());
            }
            path = options.isCurved ? Polyline::curveThrough(points, options.samplesPerSegment) : Polyline(points);
        }
        node.setPosition(path->pointAt(progress));
        // Comes after the move, because `lookAt` measures from the current position. At progress
        // 0.5 with a `lookAhead` of 0.1 the node faces the point at 0.6.
        if (options.lookAhead > 0) node.lookAt(path->pointAt(progress + options.lookAhead));
    });
}

}  // namespace platform
