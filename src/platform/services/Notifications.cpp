/*
 * Keeps channels by id and a list of notifications, each of which must name a known channel, so
 * channels have to be registered first.
 */
#include "platform/services/Notifications.h"

#include "platform/core/Failure.h"
#include "platform/core/Lasting.h"
#include "platform/core/Log.h"

namespace platform {

void Notifications::registerChannel(NotificationChannel channel) {
    const std::string id = channel.id;
    channels_[id] = std::move(channel);
}

void Notifications::schedule(LocalNotification notification) {
    // Checked before anything is logged or stored, so a rejected notification leaves no trace.
    if (!channels_.contains(notification.channelId)) fail("No notification channel \"{}\"", notification.channelId);
    const DateTime& time = notification.fireTime;
    Log::info("Notification for {}-{:02}-{:02} {:02}:{:02}: {}: {}", time.year, time.month, time.day, time.hour,
              time.minute, notification.title, notification.text);
    scheduled_.push_back(std::move(notification));
}

void Notifications::cancelAll() {
    // The channels stay registered, so scheduling can go on afterwards.
    scheduled_.clear();
}

Notifications& notifications() {
    return lasting<Notifications>();
}

}  // namespace platform
