#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace platform {

namespace ui {
class Component;
}

/// What stands in for a rewarded video on the screen: the game's own advert card, still, with the video's countdown on
/// its close button. Closing it early asks first, as the game's advert does, and the countdown waits meanwhile.
class AdvertCard {
public:
    enum class State { Playing, Watched, Dismissed };

    explicit AdvertCard(float seconds);
    ~AdvertCard();
    AdvertCard(const AdvertCard&) = delete;
    AdvertCard& operator=(const AdvertCard&) = delete;

    /// Counts this frame's real time and reads its input.
    State update();
    void draw() const;

    bool isAsking() const;

    /// In screen pixels: the countdown button, and the buttons of the question that it asks.
    static Vec2 closeButtonCenter();
    static Vec2 leaveButtonCenter();
    static Vec2 stayButtonCenter();

private:
    void fitScreen() const;
    void showCountdown() const;

    float length_;
    float elapsed_ = 0;
    Handle<ui::Component> card_;
};

}  // namespace platform
