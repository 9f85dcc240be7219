/*
 * Plays one animation of a rig and draws the pose it has reached. Each update moves the time on;
 * drawing asks the rig for the poses at that time, chains them from parent to child and paints
 * each part under its bone's transform. The current animation is either empty or a name the rig
 * holds, which the unconditional lookups rely on.
 */
#include "platform/render/canvas/Figure.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/Clocks.h"
#include "platform/render/canvas/Canvas.h"
#include "platform/render/canvas/FigureRig.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

constexpr float kPictureUnitsPerNodeUnit = 100;

struct PlacedBone {
    Affine transform;
    float alpha = 1;
};

std::vector<PlacedBone> placeBones(const FigureRig& rig, const std::vector<FigureRig::Pose>& poses) {
    std::vector<PlacedBone> placed;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const FigureRig::Bone& bone = rig.bones[i];
        const FigureRig::Pose& pose = poses[i];
        // The parent is already placed because it comes earlier in the list. It is copied, since
        // push_back may move the elements. Fading multiplies down the chain: 0.5 under 0.5 gives
        // 0.25.
        const PlacedBone parent = bone.parent < 0 ? PlacedBone() : placed[bone.parent];
        placed.push_back({parent.transform * Affine::translation({pose.x, pose.y}) * bone.rest *
                              Affine::rotation(pose.rotation) * Affine::scaling({pose.scaleX, pose.scaleY}),
                          parent.alpha * pose.alpha});
    }
    return placed;
}

}  // namespace

REGISTER_COMPONENT(Figure);

void Figure::configure(const Element& element) {
    rig_ = std::make_shared<FigureRig>(element);
    animation_ = rig_->firstAnimation;
}

void Figure::setAnimation(const std::string& name) {
    if (name == animation_) return;
    if (!rig_ || !rig_->animations.contains(name)) {
        throw std::out_of_range("the figure \"" + node().name() + "\" has no animation \"" + name + "\"");
    }
    animation_ = name;
    time_ = 0;
    ended_ = false;
}

void Figure::onUpdate() {
    if (animation_.empty() || (ended_ && !loop)) return;
    const float length = rig_->animations.at(animation_).length;
    // Reached when `loop` was switched on after the end: the animation starts over.
    if (ended_) time_ = 0;
    time_ += speed * (unscaledTime ? clocks().realDelta() : clocks().delta());
    // Settled before the event is raised, since a listener's setAnimation() resets this state and
    // a later write would undo that.
    ended_ = !loop && time_ >= length;
    if (time_ < length) return;
    time_ = loop ? std::fmod(time_, length) : length;
    // A copy, since a listener usually starts the next animation.
    animationEnded.raise(std::string(animation_));
}

void Figure::draw(Canvas& target) const {
    if (!rig_) return;
    const FigureRig::Animation* playing = animation_.empty() ? nullptr : &rig_->animations.at(animation_);
    const std::vector<PlacedBone> bones = placeBones(*rig_, rig_->posesAt(playing, time_));
    const Vec3 position = node().localPosition();
    const Vec2 scale = Vec2(node().localScale()) / kPictureUnitsPerNodeUnit;
    // The node's y points up and the canvas's down.
    const Affine placement = Affine::translation({position.x, -position.y}) * Affine::scaling(scale);

    // The figure's own size goes into each picture's box, where the canvas matches it more finely than a transform's.
    const float zoom = placement.magnification();
    if (zoom <= 0) return;
    for (const auto& [bone, picture, area] : rig_->parts) {
        target.save();
        // The division by `zoom` cancels the enlargement of the box below, so the picture keeps
        // its place and size.
        target.transform(placement * bones[bone].transform * Affine::scaling(Vec2(1 / zoom)));
        target.fade(bones[bone].alpha);
        target.drawPicture(picture, Affine::scaling(Vec2(zoom)).boundsOf(area));
        target.restore();
    }
}

}  // namespace platform
