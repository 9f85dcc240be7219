#pragma once

#include "platform/animation/Animation.h"
#include "platform/animation/ClipLibrary.h"
#include "platform/animation/NodeBinding.h"
#include "platform/core/Event.h"

namespace platform {

/// A scripted movement, such as a car that drives in: a ".playable" asset, written like one clip with its bones.
/// Unlike an animator's, its positions and rotations are the nodes' local values themselves.
class Timeline final : public Asset {
public:
    /// Throws with file and line for a mistake.
    Timeline(const Element& description, const ClipLibrary::Finder& find);

    /// In seconds.
    float duration() const { return motion_->length; }
    const Motion& motion() const { return *motion_; }

private:
    std::shared_ptr<const Motion> motion_;
};

/// Plays a timeline on its node and those below it. When it ends they stay where it left them.
///
///     <TimelinePlayer timeline="Levels/Flight.playable" autoplay="false" unscaled="false" root=".."/>
///
/// With `autoplay` it starts over whenever it becomes active. `root=".."` plays on the parent's tree.
class TimelinePlayer final : public MotionComponent {
public:
    /// Raised when playing ends, at the timeline's end or by `stop`.
    Event<> stopped;
    bool usesUnscaledTime = false;

    TimelinePlayer() : MotionComponent(MotionStage::Timelines) {}

    const Ref<Timeline>& timeline() const { return timeline_; }
    /// Halts silently at time 0, and puts back what another timeline has moved.
    void setTimeline(Ref<Timeline> timeline);

    /// Plays on from `time()`, whose pose is shown at once. Does nothing without a timeline.
    void play();
    /// Ends playing and rewinds, leaving the nodes where they are.
    void stop();
    bool isPlaying() const { return isPlaying_; }

    /// In seconds.
    float time() const { return static_cast<float>(time_); }
    void setTime(float seconds) { time_ = seconds > 0 ? seconds : 0; }
    /// 0 without a timeline.
    float duration() const { return timeline_ ? timeline_->duration() : 0; }

private:
    void configure(const Element& description) override;
    void onEnabled() override;
    void step() override;
    void showPose();

    Ref<Timeline> timeline_;
    std::vector<NodeBinding> bindings_;
    double time_ = 0;
    bool isPlaying_ = false;
    bool playsWhenEnabled_ = false;
    bool playsOnParent_ = false;
};

}  // namespace platform
