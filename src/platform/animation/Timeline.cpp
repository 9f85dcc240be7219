/*
 * Turns a clip description into one motion and plays it by writing sampled values to nodes. The
 * player binds a node for each channel, and the two lists are then matched by index. Time gathers
 * in step, showPose turns it into a pose, and stop rewinds without writing one.
 */
#include "platform/animation/Timeline.h"

#include "platform/assets/Assets.h"
#include "platform/core/Clocks.h"

namespace platform {
namespace {

Ref<Asset> decodeTimeline(const Document& document) {
    return makeRef<Timeline>(document.tree(), &loadClipLibrary);
}

}  // namespace

REGISTER_ASSET_KIND(".playable", decodeTimeline);
REGISTER_COMPONENT(TimelinePlayer);

Timeline::Timeline(const Element& description, const ClipLibrary::Finder& find) {
    ClipLibrary library;
    Element clip = description;
    clip.children.clear();
    // What the library can read goes into it; the rest stays on the childless copy, which becomes
    // the clip.
    for (const Element& child : description.children) {
        if (!library.read(child, find)) clip.children.push_back(child);
    }
    library.addClip(clip.tag, clip);
    motion_ = library.motion(clip.tag, description);
}

void TimelinePlayer::configure(const Element& description) {
    playsWhenEnabled_ = description.flag("autoplay");
    usesUnscaledTime = description.flag("unscaled");
    // Comes before setTimeline, which picks the root to bind by it.
    playsOnParent_ = description.choice("root", {".", ".."}) == 1;
    if (description.has("timeline")) setTimeline(assets().get<Timeline>(description.text("timeline")));
}

void TimelinePlayer::onEnabled() {
    if (!playsWhenEnabled_) return;
    time_ = 0;
    play();
}

void TimelinePlayer::setTimeline(Ref<Timeline> timeline) {
    isPlaying_ = false;
    time_ = 0;
    for (NodeBinding& binding : bindings_) binding.restore();
    bindings_.clear();
    timeline_ = std::move(timeline);
    if (!timeline_) return;
    Node& root = playsOnParent_ ? *node().parent() : node();
    for (const Motion::Channel& channel : timeline_->motion().channels) {
        bindings_.emplace_back(root, channel.target, NodeBinding::Origin::Parent);
    }
}

void TimelinePlayer::play() {
    if (!timeline_) return;
    isPlaying_ = true;
    showPose();
}

void TimelinePlayer::stop() {
    time_ = 0;
    // The flag falls before the event, so a handler may call play again without being undone.
    if (std::exchange(isPlaying_, false)) stopped.raise();
}

void TimelinePlayer::step() {
    if (!isPlaying_) return;
    time_ += usesUnscaledTime ? clocks().realDelta() : clocks().delta();
    // At 2.1 seconds of a 2-second timeline that does not loop, the pose is still written, and
    // only then does stop rewind.
    const bool hasEnded = !timeline_->motion().loops && time_ >= duration();
    showPose();
    if (hasEnded) stop();
}

void TimelinePlayer::showPose() {
    const Motion& motion = timeline_->motion();
    const float share = motion.shareAt(time_);
    for (size_t i = 0; i < bindings_.size(); ++i) bindings_[i].write(motion.channels[i].sample(share));
}

}  // namespace platform
