// Stand-ins for three analytics services. Each appends one JSON line for each event to its own file under "analytics"
// in the data folder, and nothing leaves the machine. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Callback.h"

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// One service's file. When it is full it replaces the previous ".old" file, so the two are bounded together.
class AnalyticsFile {
public:
    static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{512} * 1024;

    explicit AnalyticsFile(std::string name) : name_(std::move(name)) {}

    /// Appends {"time": UTC milliseconds, "event": event, "params": {...}}. A line that cannot be written is dropped.
    void append(const std::string& event, std::span<const AnalyticsParameter> parameters) const;

    /// The events in the current file, each as "event name=value name=value". For tests.
    std::vector<std::string> read() const;

private:
    std::string name_;
};

/// Named events with typed parameters. It takes a while to become ready.
class EventAnalytics : public Tracked {
public:
    enum class Readiness { Available = 0, Unavailable = 1 };
    static constexpr float kReadinessSeconds = 1.5f;

    /// Answers after `kReadinessSeconds` of real time.
    void checkReadiness(Callback<Readiness> done);
    void setCollectionEnabled(bool enabled) { isCollecting_ = enabled; }
    /// Dropped unless collection is on.
    void logEvent(const std::string& name, std::span<const AnalyticsParameter> parameters);

    const AnalyticsFile file{"events"};
    /// What the check answers. Tests may change it.
    Readiness readiness = Readiness::Available;

private:
    bool isCollecting_ = false;
};

/// App events, and the notice that the app became active. Both are dropped until it is initialised.
class AppEventAnalytics : public Tracked {
public:
    bool isInitialized() const { return isInitialized_; }
    /// Completes later, never inside the call.
    void initialize(Action done);
    /// The event "activate".
    void activateApp();
    void logEvent(const std::string& name, std::span<const AnalyticsParameter> parameters);

    const AnalyticsFile file{"app-events"};

private:
    bool isInitialized_ = false;
};

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Show, FailedShow };

/// The events "design", "progression", "resource" and "ad", which are dropped until it is initialised, and timers.
class DesignAnalytics {
public:
    void initialize() { isInitialized_ = true; }

    /// `id` is made of colon-separated parts.
    void designEvent(const std::string& id, std::optional<float> value = {});
    void progressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2,
                          const std::string& level3, int score);
    void resourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                       const std::string& itemId);
    /// The event "ad".
    void rewardedVideoEvent(AdAction action, const std::string& sdkName, const std::string& placement,
                            std::optional<std::int64_t> milliseconds = {});

    /// Timers count real time. Starting a running one starts it anew; an unknown key is ignored.
    void startTimer(const std::string& key);
    void pauseTimer(const std::string& key);
    void resumeTimer(const std::string& key);
    /// The milliseconds for which the timer ran; 0 for an unknown key.
    std::int64_t stopTimer(const std::string& key);

    const AnalyticsFile file{"design"};

private:
    struct Timer {
        double counted = 0;
        std::optional<double> runningSince;
    };

    void log(const std::string& event, const std::vector<AnalyticsParameter>& parameters) const;

    bool isInitialized_ = false;
    std::map<std::string, Timer> timers_;
};

EventAnalytics& eventAnalytics();
AppEventAnalytics& appEventAnalytics();
DesignAnalytics& designAnalytics();

}  // namespace platform
