#pragma once

#include <array>

#include "Game.h"
#include "platform/core/Clocks.h"
#include "platform/scene/Component.h"

namespace GameWorld {

/// In the first scene: tells a player who has left when their stamina is full again.
class AndroidNotification final : public Component {
public:
    /// Schedules that notification, unless it is switched off or the last one fired too recently.
    void powerSend();
    /// Cancels it, and forgets its time if it has not fired yet.
    void ResetNotificationChannel();

    /// The local time `s` seconds from now. After tonight's 23:00 it is tomorrow's 08:30, before 08:30 today's.
    static DateTime getSendTime(float s);
    /// Seconds as days, hours, minutes and seconds.
    static std::array<int, 4> getDHMSByS(int s);

private:
    void onCreated() override;
};

}  // namespace GameWorld
