/*
 * Filters events by each service's own switch and writes those that pass as JSON lines, which can
 * be read back as short summaries. The design events are built by their own methods and meet in
 * log(), where the switch is checked once. The timers beside them work whether or not that switch
 * is on, and write nothing themselves: stopTimer() hands the time to its caller.
 */
#include "platform/services/Analytics.h"

#include <nlohmann/json.hpp>

#include "platform/core/Clocks.h"
#include "platform/core/Files.h"
#include "platform/core/Lasting.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Timers.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kMillisecondsPerSecond = 1000;

Path pathOf(const std::string& name) {
    return Files::dataFolder() / "analytics" / (name + ".jsonl");
}

// For example, the event "progression" with status "Start", id "a:b:c" and score 7 becomes
// "progression status=Start id=a:b:c score=7".
std::string summaryOf(const Json& entry) {
    std::string summary = entry.at("event");
    for (const auto& [name, value] : entry.at("params").items()) {
        // dump() would put quotes around a string, so strings are taken as they are.
        const std::string plain = value.is_string() ? value.get<std::string>() : value.dump();
        // A float that was widened for the file, such as 0.1, has extra digits as a double;
        // narrowing it gives the first value back.
        summary += " " + name + "=" + (value.is_number_float() ? toText(value.get<float>()) : plain);
    }
    return summary;
}

std::string nameOf(ProgressionStatus status) {
    if (status == ProgressionStatus::Start) return "Start";
    return status == ProgressionStatus::Complete ? "Complete" : "Fail";
}

}  // namespace

void AnalyticsFile::append(const std::string& event, std::span<const AnalyticsParameter> parameters) const {
    // An explicit object, so an event without parameters gets {} and not null, and summaryOf()
    // finds nothing to list.
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // When two parameters share a name, the later value replaces the earlier one.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    const Json entry{{"time", clocks().utcMilliseconds()}, {"event", event}, {"params", std::move(values)}};
    // Without indentation, and with line breaks inside strings escaped, an entry fills exactly one
    // line, as read() needs. Invalid UTF-8 is replaced, where the default would throw.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    const Path file = pathOf(name_);
    if (!Files::appendWithin(file, line, AnalyticsFile::kMaxBytes)) Log::warning("Could not write {}", file.string());
}

std::vector<std::string> AnalyticsFile::read() const {
    std::vector<std::string> summaries;
    // A file that cannot be read counts as empty text and gives no summaries.
    for (const std::string& line : split(Files::readText(pathOf(name_), kMaxBytes).value_or(""), '\n')) {
        if (!line.empty()) summaries.push_back(summaryOf(Json::parse(line)));
    }
    return summaries;
}

void EventAnalytics::checkReadiness(Callback<Readiness> done) {
    // The answer is looked up when the timer fires, so a change to readiness during the wait still
    // counts.
    timers().after(kReadinessSeconds, this, [this, done = std::move(done)] { done(readiness); });
}

void EventAnalytics::logEvent(const std::string& name, std::span<const AnalyticsParameter> parameters) {
    if (isCollecting_) file.append(name, parameters);
}

void AppEventAnalytics::initialize(Action done) {
    timers().after(0, this, [this, done = std::move(done)] {
        // Set before done() runs, so that done() can already log events.
        isInitialized_ = true;
        done();
    });
}

void AppEventAnalytics::activateApp() {
    logEvent("activate", {});
}

void AppEventAnalytics::logEvent(const std::string& name, std::span<const AnalyticsParameter> parameters) {
    if (isInitialized_) file.append(name, parameters);
}

void DesignAnalytics::designEvent(const std::string& id, std::optional<float> value) {
    std::vector<AnalyticsParameter> parameters{{"id", id}};
    // Without a value the parameter is left out, which keeps "no value" apart from 0.
    if (value) parameters.push_back({"value", double{*value}});
    log("design", parameters);
}

void DesignAnalytics::progressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2,
                                       const std::string& level3, int score) {
    log("progression", {{"status", nameOf(status)}, {"id", level1 + ":" + level2 + ":" + level3}, {"score", score}});
}

void DesignAnalytics::resourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                    const std::string& itemType, const std::string& itemId) {
    log("resource", {{"flow", flow == ResourceFlow::Source ? "Source" : "Sink"},
                     {"currency", currency},
                     {"amount", double{amount}},
                     {"itemType", itemType},
                     {"itemId", itemId}});
}

void DesignAnalytics::rewardedVideoEvent(AdAction action, const std::string& sdkName, const std::string& placement,
                                         std::optional<std::int64_t> milliseconds) {
    std::vector<AnalyticsParameter> parameters{{"action", action == AdAction::Show ? "Show" : "FailedShow"},
                                               {"type", "RewardedVideo"},
                                               {"sdk", sdkName},
                                               {"placement", placement}};
    if (milliseconds) parameters.push_back({"milliseconds", *milliseconds});
    log("ad", parameters);
}

void DesignAnalytics::startTimer(const std::string& key) {
    // The whole timer is replaced, so time counted before a pause is lost too.
    timers_[key] = {.runningSince = clocks().realTime()};
}

void DesignAnalytics::pauseTimer(const std::string& key) {
    const auto found = timers_.find(key);
    // A paused timer has no start time, so pausing it again adds nothing.
    if (found == timers_.end() || !found->second.runningSince) return;
    Timer& timer = found->second;
    timer.counted += clocks().realTime() - *timer.runningSince;
    timer.runningSince.reset();
}

void DesignAnalytics::resumeTimer(const std::string& key) {
    const auto found = timers_.find(key);
    // A running timer is left alone, since a new start time would lose the stretch it is in.
    if (found != timers_.end() && !found->second.runningSince) found->second.runningSince = clocks().realTime();
}

std::int64_t DesignAnalytics::stopTimer(const std::string& key) {
    // Adds the stretch still running; a paused timer stays as it is. Started at 10 s, paused at
    // 12.5, resumed at 20 and stopped at 21, it counted 2.5 + 1 = 3.5 s, which gives 3500.
    // Extracting the timer also forgets the key, so a second stop returns 0.
    pauseTimer(key);
    const auto stopped = timers_.extract(key);
    return stopped ? std::llround(stopped.mapped().counted * kMillisecondsPerSecond) : 0;
}

void DesignAnalytics::log(const std::string& event, const std::vector<AnalyticsParameter>& parameters) const {
    if (isInitialized_) file.append(event, parameters);
}

EventAnalytics& eventAnalytics() {
    return lasting<EventAnalytics>();
}

AppEventAnalytics& appEventAnalytics() {
    return lasting<AppEventAnalytics>();
}

DesignAnalytics& designAnalytics() {
    return lasting<DesignAnalytics>();
}

}  // namespace platform
