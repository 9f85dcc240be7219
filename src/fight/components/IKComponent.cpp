/*
 * Gives an animator targets for both hands, worked out afresh on each inverse kinematics call. The
 * paths read by configure become handles in onStarted, which leaves handles that were already set
 * alone.
 */
#include "fight/components/IKComponent.h"

#include "frame/scenes/CameraManager.h"
#include "platform/render/Camera.h"

namespace GameWorld::GameScripts::GameObjects {

namespace {

Handle<Node> below(Node& node, const std::string& path) {
    return path == "." ? Handle<Node>(node) : node.find(path);
}

}  // namespace

void IKComponent::configure(const Element& description) {
    loadPath_ = description.text("loadObject", ".");
    animatorPath_ = description.text("animator", ".");
}

// The nodes that the attributes name are all there once it starts.
void IKComponent::onStarted() {
    if (!loadObject) loadObject = below(node(), loadPath_);
    const Handle<Node> animated = below(node(), animatorPath_);
    if (!TargetAnimator && animated) TargetAnimator = animated->findComponent<Animator>();
}

void IKComponent::onInverseKinematics() {
    const Handle<Camera> camera = CameraManager::MainCamera();
    if (!loadObject || !TargetAnimator || !camera) return;
    // Only the camera's direction counts, not its place. With the object at the origin and a view
    // along +z, the right hand aims at (0, 1.3, 0.5) and the left at (-0.05, 1.21, 0.54).
    const Vec3 right = loadObject->position() + camera->node().forward() * kReach + kHandHeight;
    TargetAnimator->reach(Hand::Right, right, kWeight);
    TargetAnimator->reach(Hand::Left, right + kLeftFromRight, kWeight);
}

REGISTER_COMPONENT(IKComponent);

}  // namespace GameWorld::GameScripts::GameObjects
