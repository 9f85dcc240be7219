#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clocks.h"

namespace platform {

struct NotificationChannel {
    enum class Importance { Default, High };
    enum class LockScreen { Private, Public };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool hasLights = false;
    bool vibrates = false;
    LockScreen lockScreen = LockScreen::Private;
};

struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTime;  ///< On the local calendar.
    int number = 0;     ///< Shown with it.
    std::optional<std::string> smallIcon;
    std::optional<std::string> largeIcon;
};

/// Local notifications. A desktop does not deliver them, so they are only logged and recorded.
class Notifications {
public:
    /// Registering a known id updates that channel.
    void registerChannel(NotificationChannel channel);
    /// Throws when its channel is not registered.
    void schedule(LocalNotification notification);
    void cancelAll();

    const std::map<std::string, NotificationChannel>& channels() const { return channels_; }
    /// All that has been scheduled since the last `cancelAll`.
    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }

private:
    std::map<std::string, NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
};

Notifications& notifications();

}  // namespace platform
