#pragma once

#include <string>
#include <string_view>

#include "Game.h"
#include "platform/services/Analytics.h"

namespace GameWorld::GameScripts::Manager {

/// The one front for analytics. Each report becomes events of up to three services. Main thread only.
class LogEventManager {
public:
    /// The statuses of `sendFB`.
    static constexpr int kStart = 1;
    static constexpr int kComplete = 2;
    static constexpr int kFail = 3;

    static void init();
    static void OnApplicationPause(bool paused);

    /// A step of the funnel. It is reported only when it is above every step that this player has reported before.
    static void sendLog(int index);
    /// Progress in a fight. `start` is a status, `time` the fight's seconds.
    static void sendFB(int start, int chapter, int level, int wave, int score = 0, float time = 0);
    /// Gems gained (above 0) or spent.
    static void sendMoney(int value, std::string_view ItemType, std::string_view ItemId);
    /// A design event with this id.
    static void sendLogStr(const std::string& str);
    static void sendUIClick(const std::string& type, const std::string& value);
    /// A count of clicks in the stage with the key `level`.
    static void sendScenelick(int level, int value);
    static void sendDead(int Level, int WeaponLeft, int WeaponRight, int CurWeapon, int Chapter, int Stage, int Wave,
                         int HP);
    static void sendRevive(int Chapter, int Stage, int Wave);

    // Hooks for services that are not connected. They send nothing.
    static void sendAttribution(const std::string& /*key*/) {}
    static void advSucc() {}
    static void buy(double /*price*/, const Value& /*productId*/) {}

    /// Shows each funnel step as a toast. The developer console switches it.
    static inline bool _showTip = false;

private:
    static void onReadinessChecked(EventAnalytics::Readiness readiness);
    static void onAppEventsStarted();
    /// An event with one integer parameter, for the event analytics service.
    static void sendCount(const std::string& event, const std::string& name, int count);

    static inline bool eventAnalyticsInitialized = false;
    /// A step was recorded in this run, so a service that becomes ready late is told the latest one.
    static inline bool _updated = false;
};

}  // namespace GameWorld::GameScripts::Manager
