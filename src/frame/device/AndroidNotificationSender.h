#pragma once

#include <optional>
#include <string>

#include "Game.h"
#include "platform/core/Clocks.h"
#include "platform/scene/Component.h"

namespace GameWorld {

struct NotificationInfo {
    std::string title;
    std::string text;
    /// The delay from now.
    int day = 0, hour = 0, minute = 0, second = 0;
    /// Absent for the system's own icons.
    std::optional<std::string> smallIcon, largeIcon;
};

/// Talks to the system's notification service.
class AndroidNotificationSender : public Component {
public:
    static void SendNotification(const std::string& title, const std::string& text, int day, int hour, int minute,
                                 int second, const std::optional<std::string>& smallIconId = {},
                                 const std::optional<std::string>& largeIconId = {});

    /// Cancels every notification, scheduled or shown, and registers the channel.
    static void ResetNotificationChannel();

private:
    static void initializeOnce();

    static inline bool _isInitialized = false;
    static inline int _notificationId = 1;  ///< The number shown with the next one.
};

class NotificationSender final : public AndroidNotificationSender {
public:
    /// When it fires, on the local calendar.
    static DateTime GetNotificationTime(const NotificationInfo& notificationInfo);
};

}  // namespace GameWorld
