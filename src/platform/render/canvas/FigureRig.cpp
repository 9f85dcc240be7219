/*
 * Builds a rig from an element tree and computes its poses at a given time. Bones and pictures are
 * read depth first, and the animations after them, because a move finds its bone by name and
 * stores its index. Document order is painting order: layers are gathered until a child bone
 * interrupts them and then become a part. A pose starts from the bones' resting values, which the
 * animation's tracks overwrite.
 */
#include "platform/render/canvas/FigureRig.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Element.h"
#include "platform/render/canvas/LayerAttributes.h"

namespace platform {
namespace {

using Pose = FigureRig::Pose;

constexpr std::pair<std::string_view, float Pose::*> kChannels[] = {
    {"x", &Pose::x},           {"y", &Pose::y},           {"rot", &Pose::rotation},
    {"scaleX", &Pose::scaleX}, {"scaleY", &Pose::scaleY}, {"alpha", &Pose::alpha},
};

// Call this after the last read of an element, since whatever has not been asked for by then
// counts as a mistake.
void refuseUnread(LayerAttributes& attributes) {
    for (const auto& unread : attributes.takeUnread()) attributes.fail("unknown attribute \"" + unread.first + "\"");
}

/// Turns the layers gathered so far into one picture on the bone.
void addPart(FigureRig& rig, int bone, Layer& layers) {
    const Extent area = paintedBounds(layers, {}).snapped();
    if (area.isEmpty()) return;
    const auto picture = std::make_shared<PictureData>();
    picture->size = area.size();
    picture->content = std::exchange(layers, {});
    // Shifts the content so that the picture starts at (0, 0), while the part's area remembers
    // where it belongs on the bone: content from (-20, -30) moves by (20, 30).
    picture->content.transform = Affine::translation(-area.low);
    rig.parts.push_back({bone, Picture(picture), area.rect()});
}

void readBone(FigureRig& rig, const Element& element, int parent);

void readContents(FigureRig& rig, const Element& element, int bone) {
    Layer layers;
    for (const Element& child : element.children) {
        if (child.tag == "animation") continue;
        if (child.tag != "bone") {
            readLayerInto(layers, child, {});
            continue;
        }
        // Closes the current part before the child adds its own, so that earlier layers lie behind
        // the child and later ones in front.
        addPart(rig, bone, layers);
        readBone(rig, child, bone);
    }
    addPart(rig, bone, layers);
}

void readBone(FigureRig& rig, const Element& element, int parent) {
    LayerAttributes attributes(element, {});
    FigureRig::Bone bone;
    bone.name = attributes.requiredText("name");
    bone.parent = parent;
    bone.rest = Affine::translation(attributes.pair("at", {0, 0})) * Affine::rotation(attributes.number("rot", 0)) *
                Affine::scaling(attributes.pair("scale", {1, 1}));
    // Kept in the pose and not in the rest transform, so an animated alpha replaces this value and
    // is not multiplied by it.
    bone.pose.alpha = attributes.number("alpha", 1);
    refuseUnread(attributes);
    // Added before its contents are read, which puts each parent ahead of its children. The index
    // is passed on because a reference would not survive the list's growth.
    rig.bones.push_back(std::move(bone));
    readContents(rig, element, static_cast<int>(rig.bones.size()) - 1);
}

void readMove(const FigureRig& rig, FigureRig::Animation& animation, const Element& element) {
    LayerAttributes attributes(element, {});
    if (element.tag != "move") attributes.fail("an animation holds only <move> elements");
    const std::string name = attributes.requiredText("bone");
    const auto bone = std::ranges::find(rig.bones, name, &FigureRig::Bone::name);
    if (bone == rig.bones.end()) attributes.fail("there is no bone \"" + name + "\"");
    const float repeats = attributes.number("times", 1);
    for (const auto& [attribute, channel] : kChannels) {
        if (!attributes.has(attribute)) continue;
        const std::vector<float> values = attributes.numbers(attribute);
        // valueAt() takes the last index as the size minus 1, which needs at least one value.
        if (values.empty()) attributes.fail("\"" + std::string(attribute) + "\" has no values");
        animation.tracks.push_back({static_cast<int>(bone - rig.bones.begin()), channel, values, repeats});
    }
    refuseUnread(attributes);
}

void readAnimation(FigureRig& rig, const Element& element) {
    LayerAttributes attributes(element, {});
    const std::string name = attributes.requiredText("name");
    FigureRig::Animation animation;
    animation.length = attributes.requiredNumber("length");
    // posesAt() divides by the length.
    if (animation.length <= 0) attributes.fail("an animation needs a length above 0");
    refuseUnread(attributes);
    for (const Element& move : element.children) readMove(rig, animation, move);
    rig.animations[name] = std::move(animation);
    // Remembered separately, because the map sorts by name and loses the document's order.
    if (rig.firstAnimation.empty()) rig.firstAnimation = name;
}

/// `progress` runs from 0 to 1 over the animation.
float valueAt(const FigureRig::Track& track, float progress) {
    const float rounds = progress * track.repeats;
    // At the very end a whole number of rounds would wrap to 0 and jump back to the first value,
    // so the last one is held instead.
    const float withinRound = progress >= 1 ? 1 : rounds - std::floor(rounds);
    const std::size_t last = track.values.size() - 1;
    // With values 0, 10, 0 and 2 repeats, progress 0.375 is 0.75 of the first round and position
    // 1.5: halfway from 10 back to 0, so 5. A single value stays at position 0.
    const float position = withinRound * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(position);
    const float eased = glm::smoothstep(0.0f, 1.0f, position - static_cast<float>(before));
    return glm::mix(track.values[before], track.values[std::min(before + 1, last)], eased);
}

}  // namespace

// Bone 0 is the figure itself, nameless and without a parent; it carries the layers outside any
// <bone>.
FigureRig::FigureRig(const Element& element) : bones(1) {
    readContents(*this, element, 0);
    for (const Element& child : element.children) {
        if (child.tag == "animation") readAnimation(*this, child);
    }
}

std::vector<Pose> FigureRig::posesAt(const Animation* animation, float seconds) const {
    std::vector<Pose> poses;
    for (const Bone& bone : bones) poses.push_back(bone.pose);
    if (!animation) return poses;
    const float progress = std::clamp(seconds / animation->length, 0.0f, 1.0f);
    // Tracks replace the resting value, so the later of two tracks on one channel wins.
    for (const Track& track : animation->tracks) poses[track.bone].*track.channel = valueAt(track, progress);
    return poses;
}

}  // namespace platform
