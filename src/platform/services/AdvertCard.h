#pragma once

#include "platform/core/Math.h"

namespace platform {

/// What stands in for a rewarded video on the screen: a countdown with a close button.
class AdvertCard {
public:
    enum class State { Playing, Watched, Dismissed };

    explicit AdvertCard(float seconds) : length_(seconds) {}

    /// Counts this frame's real time and reads its input.
    State update();
    void draw() const;

    /// In screen pixels.
    static Vec2 closeButtonCenter();

private:
    float length_;
    float elapsed_ = 0;
};

}  // namespace platform
