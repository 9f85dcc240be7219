/*
 * Lists virtual cameras in the order they were last enabled, picks the live one from that list,
 * and moves a camera's node after its targets. Cameras that stop running stay listed, since live
 * skips them.
 */
#include "platform/animation/VirtualCamera.h"

#include "platform/core/Lasting.h"

namespace platform {
namespace {

struct Activations {
    std::vector<Handle<VirtualCamera>> oldestFirst;
};

}  // namespace

REGISTER_COMPONENT(VirtualCamera);

Handle<VirtualCamera> VirtualCamera::live() {
    Handle<VirtualCamera> best;
    for (const Handle<VirtualCamera>& camera : lasting<Activations>().oldestFirst) {
        // The comparison lets a later camera win a tie: with priorities 10, 20, 20 the third is
        // chosen.
        if (camera && camera->isRunning() && (!best || camera->priority >= best->priority)) best = camera;
    }
    return best;
}

void VirtualCamera::configure(const Element& description) {
    priority = description.integer("priority", priority);
    lens.fieldOfView = description.number("fov", lens.fieldOfView);
    lens.nearClip = description.number("near", lens.nearClip);
    lens.farClip = description.number("far", lens.farClip);
}

void VirtualCamera::onEnabled() {
    std::vector<Handle<VirtualCamera>>& cameras = lasting<Activations>().oldestFirst;
    // A camera that is enabled again moves to the end instead of being listed twice.
    std::erase_if(cameras, [&](const Handle<VirtualCamera>& camera) { return !camera || camera.get() == this; });
    cameras.emplace_back(this);
}

void VirtualCamera::step() {
    // Position comes first, so that the aim below starts from where the camera now stands.
    if (follow) node().setPosition(follow->position() + lookRotation(flattened(follow->forward())) * followOffset);
    if (lookAt) node().lookAt(lookAt->position() + lookAt->transformDirection(aimOffset));
}

}  // namespace platform
