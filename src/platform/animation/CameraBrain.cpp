/*
 * Gives the node the shot of the live virtual camera on each step, moving over gradually when
 * another one becomes live. `step` notices the change and calls `switchTo`, which records where
 * the view stood, then mixes that shot with the live camera's until the blend time is used up.
 * Shots reach the node and its `Camera` through `show`, which also remembers them for the next
 * switch.
 */
#include "platform/animation/CameraBrain.h"

#include "platform/core/Clocks.h"
#include "platform/render/Camera.h"

namespace platform {
namespace {

// A cut never gets here, because `switchTo` gives it a blend of length 0.
Ease curveOf(const CameraBlend& blend) {
    switch (blend.style) {
        case BlendStyle::EaseInOut: return Ease::SineInOut;
        case BlendStyle::EaseIn: return Ease::SineOut;
        case BlendStyle::EaseOut: return Ease::SineIn;
        case BlendStyle::HardIn: return Ease::CubicIn;
        case BlendStyle::HardOut: return Ease::CubicOut;
        case BlendStyle::Custom: return blend.customCurve;
        default: return Ease::Linear;
    }
}

}  // namespace

REGISTER_COMPONENT(CameraBrain);

CameraBrain::Shot CameraBrain::shotOf(const VirtualCamera& camera) {
    return {camera.node().position(), camera.node().rotation(), camera.lens};
}

CameraBrain::Shot CameraBrain::between(const Shot& from, const Shot& to, float share) {
    const Lens lens = {lerp(from.lens.fieldOfView, to.lens.fieldOfView, share),
                       lerp(from.lens.nearClip, to.lens.nearClip, share),
                       lerp(from.lens.farClip, to.lens.farClip, share)};
    // The shortest turn would tip the horizon over when the two cameras face each other.
    const Vec3 start = toEuler(from.rotation);
    const Vec3 end = toEuler(to.rotation);
    const Vec3 turn = {deltaAngle(start.x, end.x), deltaAngle(start.y, end.y), deltaAngle(start.z, end.z)};
    return {lerp(from.position, to.position, share), fromEuler(start + turn * share), lens};
}

void CameraBrain::step() {
    const Handle<VirtualCamera> live = VirtualCamera::live();
    if (live != live_) switchTo(live);
    if (!live_) return;

    if (isBlending()) elapsed_ += clocks().realDelta();
    // Asked again because the step just added may have ended the blend. Past this line
    // `blend_.time` is above 0, so the division below holds.
    if (!isBlending()) return show(shotOf(*live_));
    if (leaving_ && leaving_->isRunning()) from_ = shotOf(*leaving_);
    show(between(from_, shotOf(*live_), eased(curveOf(blend_), elapsed_ / blend_.time)));
}

void CameraBrain::switchTo(Handle<VirtualCamera> camera) {
    const bool cuts = !live_ || !camera || defaultBlend.style == BlendStyle::Cut;
    // A switch during a blend starts from the mixed shot last shown, which belongs to no camera.
    // This must come before `live_`, `blend_` and `elapsed_` change, since it reads all three.
    leaving_ = isBlending() ? nullptr : live_;
    from_ = shown_;
    live_ = camera;
    blend_ = cuts ? CameraBlend{} : defaultBlend;
    elapsed_ = 0;
}

void CameraBrain::show(const Shot& shot) {
    shown_ = shot;
    node().setPosition(shot.position);
    node().setRotation(shot.rotation);
    Camera& camera = node().component<Camera>();
    camera.fieldOfView = shot.lens.fieldOfView;
    camera.nearClip = shot.lens.nearClip;
    camera.farClip = shot.lens.farClip;
}

}  // namespace platform
