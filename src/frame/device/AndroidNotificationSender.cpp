/*
 * Turns a text and a delay into a scheduled system notification on a single channel. The first
 * send sets things up: it clears old notifications, registers the channel and creates a lasting
 * node with a `NotificationSender`. Later sends go straight to scheduling, with a number that
 * rises by one until a reset takes it back to 1.
 */
#include "frame/device/AndroidNotificationSender.h"

#include "frame/helpers/DateText.h"
#include "frame/helpers/Persistence.h"
#include "platform/services/Notifications.h"

namespace GameWorld {
namespace {

constexpr const char* kChannelId = "channel_id";

}  // namespace

void AndroidNotificationSender::SendNotification(const std::string& title, const std::string& text, int day, int hour,
                                                 int minute, int second, const std::optional<std::string>& smallIconId,
                                                 const std::optional<std::string>& largeIconId) {
    // Has to precede scheduling: the first call cancels all notifications, which would include the
    // new one, and registers the channel that it names.
    initializeOnce();
    const NotificationInfo info{title, text, day, hour, minute, second, smallIconId, largeIconId};
    notifications().schedule({.channelId = kChannelId,
                              .title = info.title,
                              .text = info.text,
                              .fireTime = NotificationSender::GetNotificationTime(info),
                              .number = _notificationId++,
                              .smallIcon = info.smallIcon,
                              .largeIcon = info.largeIcon});
}

void AndroidNotificationSender::ResetNotificationChannel() {
    _notificationId = 1;
    notifications().cancelAll();
    notifications().registerChannel({.id = kChannelId,
                                     .name = "Default Channel",
                                     .description = "Generic notifications",
                                     .importance = NotificationChannel::Importance::High,
                                     .showsBadge = true,
                                     .hasLights = true,
                                     .lockScreen = NotificationChannel::LockScreen::Public});
}

void AndroidNotificationSender::initializeOnce() {
    // `exchange` sets the flag and returns its old value, so the rest runs once in a run. A direct
    // call of `ResetNotificationChannel` leaves the flag alone, so the first send after it still
    // resets again.
    if (std::exchange(_isInitialized, true)) return;
    ResetNotificationChannel();
    keepAcrossScenes(Node::create("NotificationBehaviour")).addComponent<NotificationSender>();
}

DateTime NotificationSender::GetNotificationTime(const NotificationInfo& notificationInfo) {
    DateTime time = DateTime::fromSeconds(clocks().localSeconds());
    time.day += notificationInfo.day;
    time.hour += notificationInfo.hour;
    time.minute += notificationInfo.minute;
    time.second += notificationInfo.second;
    // The sums above may leave a field out of range: 23:50 plus 20 minutes has minute 70. Going
    // through seconds and back carries it over, to 00:10 on the next day.
    time = DateTime::fromSeconds(time.toSeconds());
    Log::info("RegisterNotification:{}", dateText(time));
    return time;
}

}  // namespace GameWorld
