/*
 * Works out when stamina will be full, moves that time out of the night and hands it to
 * `AndroidNotificationSender` as a delay. The two public methods are reached through hooks in
 * `GameApp`, set on creation. The stored fire time links them: `powerSend` reads it to keep
 * notifications apart, and `ResetNotificationChannel` clears it when it still lies ahead.
 */
#include "frame/device/AndroidNotification.h"

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "frame/app/GameApp.h"
#include "frame/device/AndroidNotificationSender.h"
#include "meta/DataManager.h"
#include "platform/core/Preferences.h"

namespace GameWorld {
namespace {

/// When the last notification fires, in seconds since 1970 UTC. As a float it is exact to about two minutes.
constexpr std::string_view kFireTimePreference = "notifTime";
constexpr int kFullStamina = 20;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kMorning = 8 * kHour + 30 * kMinute;
constexpr int kNight = 23 * kHour;

constexpr int64_t kMillisecondsPerSecond = 1000;

/// Whole seconds since 1970, as the stored fire time counts them.
float utcSeconds() {
    const int64_t wholeSeconds = clocks().utcMilliseconds() / kMillisecondsPerSecond;
    return static_cast<float>(wholeSeconds);
}

float secondsUntilFull(const C_c_notifi& rules) {
    // With 15 stamina, 5 points are missing and the delay is five times `s_time`. At 20 or more
    // nothing is missing, the delay is 0 and `rules.full` is used instead.
    const int missing = kFullStamina - std::min(DataManager::player->power, kFullStamina);
    const float delay = rules.s_time * static_cast<float>(missing);
    return delay > 0 ? delay : rules.full;
}

}  // namespace

REGISTER_COMPONENT(AndroidNotification);

void AndroidNotification::onCreated() {
    GameApp::powerSend = {this, &AndroidNotification::powerSend};
    GameApp::ResetNotificationChannel = {this, &AndroidNotification::ResetNotificationChannel};
}

void AndroidNotification::powerSend() {
    if (!GameApp::isNotifi()) return;
    const C_c_notifi& rules = *GlobalConfigManager::ChapterCfg2()->notifi;
    const float last = preferences().getFloat(kFireTimePreference);
    // Zero means that no time is stored. A time still ahead gives a negative difference, so a
    // pending notification also blocks a new one while the interval is positive.
    if (last > 0 && utcSeconds() - last < rules.inter) {
        Log::info("AndroidNotification powerSend time less {} s !!!", toText(rules.inter));
        return;
    }

    const int64_t sendTime = getSendTime(secondsUntilFull(rules)).toSeconds();
    const auto [days, hours, minutes, seconds] = getDHMSByS(saturate(sendTime - clocks().localSeconds()));
    Log::info("{},{},{},{}", days, hours, minutes, seconds);
    // `sendTime` counts local seconds, but the stored value is compared with UTC, so the offset is
    // taken off.
    preferences().setFloat(kFireTimePreference, static_cast<float>(sendTime - clocks().utcOffset()));
    AndroidNotificationSender::SendNotification(GlobalConfigManager::getContent("notif_title_power"),
                                                GlobalConfigManager::getContent("notif_content_power"), days, hours,
                                                minutes, seconds);
}

void AndroidNotification::ResetNotificationChannel() {
    // A time still ahead belongs to a notification about to be cancelled, and keeping it would
    // block the next one. A past time stays, so that the interval after it still counts.
    if (preferences().getFloat(kFireTimePreference) > utcSeconds()) preferences().setFloat(kFireTimePreference, 0);
    AndroidNotificationSender::ResetNotificationChannel();
}

DateTime AndroidNotification::getSendTime(float s) {
    const int64_t now = clocks().localSeconds();
    // All in local seconds, so the remainder is the time since local midnight.
    const int64_t midnight = now - now % kDay;
    const int64_t wanted = now + roundToInt(s);
    // At 22:00 a delay of two hours passes 23:00 and gives 08:30 tomorrow. At 05:00 a delay of one
    // hour gives 06:00, which the line below raises to 08:30 today.
    if (wanted > midnight + kNight) return DateTime::fromSeconds(midnight + kDay + kMorning);
    return DateTime::fromSeconds(std::max(wanted, midnight + kMorning));
}

std::array<int, 4> AndroidNotification::getDHMSByS(int s) {
    // For example, 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds.
    return {s / kDay, s % kDay / kHour, s % kHour / kMinute, s % kMinute};
}

}  // namespace GameWorld
