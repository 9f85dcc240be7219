#pragma once

#include <deque>

namespace platform {

/// The numbers are those that the design tables use.
enum class HapticKind { Selection = 0, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// Vibration. A desktop has none, so pulses are only logged and recorded.
class Haptics {
public:
    /// Plays one pulse. A number that is no kind plays nothing.
    void play(HapticKind kind);

    /// The latest pulses (a few hundred), oldest first.
    const std::deque<HapticKind>& played() const { return played_; }

private:
    std::deque<HapticKind> played_;
};

Haptics& haptics();

}  // namespace platform
