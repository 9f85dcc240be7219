/*
 * Clips of one name share one event list, kept sorted by time; the clip can hold its address
 * because std::map does not move its elements.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <map>

#include "platform/core/Lasting.h"

namespace platform {
namespace {

struct ClipEvents {
    std::map<std::string, std::vector<AnimationEvent>> byName;
};

}  // namespace

AnimationClip::AnimationClip(std::string name, std::shared_ptr<const Motion> motion)
    : name_(std::move(name)), motion_(std::move(motion)), events_(&lasting<ClipEvents>().byName[name_]) {}

void AnimationClip::addEvent(AnimationEvent event) {
    event.time = event.time > 0 ? std::min(event.time, length()) : 0;
    // Going behind equal times keeps the order of adding. A NaN time has become 0 above.
    const auto place = std::ranges::upper_bound(*events_, event.time, {}, &AnimationEvent::time);
    events_->insert(place, std::move(event));
}

}  // namespace platform
