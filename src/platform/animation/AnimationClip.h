#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Motion.h"

namespace platform {

/// A moment in a clip that the animator reports to its `AnimationListener`s.
struct AnimationEvent {
    /// Seconds from the clip's start; kept within the clip.
    float time = 0;
    std::string name;
    std::string argument;
};

/// What one state of one controller plays. A clip is known by its name: its events belong to every clip of that name,
/// and outlive the controller, so they are still there when it is loaded again.
class AnimationClip {
public:
    AnimationClip(std::string name, std::shared_ptr<const Motion> motion);

    /// The controller's address, "@" and the state's name. It never holds a "-".
    const std::string& name() const { return name_; }
    /// In seconds.
    float length() const { return motion_->length; }
    float frameRate() const { return Motion::kFrameRate; }
    bool loops() const { return motion_->loops; }
    const Motion& motion() const { return *motion_; }

    void addEvent(AnimationEvent event);
    /// In order of time, and then of adding.
    const std::vector<AnimationEvent>& events() const { return *events_; }

private:
    std::string name_;
    std::shared_ptr<const Motion> motion_;
    std::vector<AnimationEvent>* events_;
};

}  // namespace platform
