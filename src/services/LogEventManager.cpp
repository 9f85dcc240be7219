/*
 * Reports the player's progress, money, clicks and deaths to several analytics services, and to
 * PhoneDataManager for steps. Design analytics gets its events without a readiness check here,
 * while event analytics and app events start asynchronously and drop what comes before they are
 * ready. For steps, onReadinessChecked and onAppEventsStarted make up for that by sending the step
 * reached so far. That step lives in the player's node_index, which sendLog alone raises here.
 */
#include "services/LogEventManager.h"

#include <array>
#include <cmath>

#include "meta/DataManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Text.h"
#include "platform/services/Analytics.h"
#include "services/PhoneDataManager.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr int kFirstStep = 1;
constexpr const char* kStepEvent = "PlayerSteps";

// Refilled for each event of their kind.
std::array<AnalyticsParameter, 5> _param{{{"Chapter", {}}, {"Stage", {}}, {"Wave", {}}, {"State", {}}, {"Score", {}}}};
std::array<AnalyticsParameter, 1> _UIclickparam;
std::array<AnalyticsParameter, 8> _Deadparam{{{"Level", {}},
                                              {"WeaponLeft", {}},
                                              {"WeaponRight", {}},
                                              {"CurWeapon", {}},
                                              {"Chapter", {}},
                                              {"Stage", {}},
                                              {"Wave", {}},
                                              {"HP", {}}}};

template <size_t Count, class... Values>
const auto& refill(std::array<AnalyticsParameter, Count>& parameters, const Values&... values) {
    // The values are assigned by position, so they must follow the order of the array's names. A
    // wrong count fails to compile, but two swapped values of the same type would go unnoticed.
    static_assert(sizeof...(Values) == Count);
    auto parameter = parameters.begin();
    ((parameter++->value = values), ...);
    return parameters;
}

std::string stepId(int index) {
    return fmt::format("Step_{}", index);
}

const char* stateName(int status) {
    if (status == LogEventManager::kStart) return "Start";
    // Any status other than start and complete reads as "Fail".
    return status == LogEventManager::kComplete ? "Complete" : "Fail";
}

void sendStepToAppEvents(const std::string& id) {
    // A step that comes before the service is initialised is dropped here rather than queued.
    if (!appEventAnalytics().isInitialized()) return;
    const AnalyticsParameter content{"fb_content_id", id};
    appEventAnalytics().logEvent("fb_mobile_tutorial_completion", {&content, 1});
}

/// Sends the activation notice. `afterLateStart` follows it when the service first had to be initialised.
void activateApp(const Action& afterLateStart = {}) {
    // A running service is activated at once and afterLateStart is not called; it belongs to the
    // first initialisation.
    if (appEventAnalytics().isInitialized()) return appEventAnalytics().activateApp();
    appEventAnalytics().initialize({forever, [afterLateStart] {
                                        appEventAnalytics().activateApp();
                                        afterLateStart();
                                    }});
}

}  // namespace

void LogEventManager::init() {
    eventAnalytics().checkReadiness(&onReadinessChecked);
    activateApp(&onAppEventsStarted);
    designAnalytics().initialize();
    // The first step goes out without waiting for the two services started above; whichever is not
    // ready yet catches up in its callback.
    sendLog(kFirstStep);
}

void LogEventManager::onReadinessChecked(EventAnalytics::Readiness readiness) {
    if (readiness != EventAnalytics::Readiness::Available) return;
    eventAnalytics().setCollectionEnabled(true);
    eventAnalyticsInitialized = true;
    // _updated tells that sendLog advanced a step, so a run without progress does not repeat an
    // old one. Only the latest step is sent: if steps 1 and 2 were reached before the service was
    // ready, it gets "Step_2" alone.
    if (_updated) sendCount(kStepEvent, stepId(DataManager::player->node_index), 1);
}

void LogEventManager::onAppEventsStarted() {
    if (_updated) sendStepToAppEvents(std::to_string(DataManager::player->node_index));
}

void LogEventManager::OnApplicationPause(bool paused) {
    // Returning to the foreground counts as an activation, and also starts the service if it is
    // not initialised yet.
    if (!paused) activateApp();
}

void LogEventManager::sendLog(int index) {
    PlayerData& player = *DataManager::player;
    const auto step = saturate<int16_t>(index);
    // Steps only move forward, and each is reported once: at node_index 5, calls with 5 or 3 end
    // here and 6 goes through. The index is first clamped to the 16 bits that node_index is
    // compared in.
    if (player.node_index >= step) return;
    _updated = true;
    player.node_index = step;

    PhoneDataManager::DesignHandler(kStepEvent, std::to_string(index), "", "", "", "");
    Log::warning("sendLog:{},time:{}", index, toText(clocks().realTime()));
    if (_showTip) PanelMgr::showTip(std::to_string(index));

    const std::string id = stepId(index);
    sendCount(kStepEvent, id, 1);
    designAnalytics().designEvent(fmt::format("{}:{}", kStepEvent, id));
    sendStepToAppEvents(id);
}

void LogEventManager::sendFB(int start, int chapter, int level, int wave, int score, float time) {
    Log::warning("sendFB:{},{},{},{},time:{}", start, chapter, level, wave, toText(clocks().realTime()));
    // The status number is cast straight to the service's own enum, so the values passed as start
    // must agree with ProgressionStatus.
    designAnalytics().progressionEvent(static_cast<ProgressionStatus>(start), fmt::format("Chapter_{}", chapter),
                                       fmt::format("Stage_{}", level), fmt::format("Wave_{}", wave), score);
    if (start == kComplete) {
        // The time is sent for completed stages only. The score appears twice in the name: chapter
        // 2, stage 5 and score 3 give "StageComplete:Chapter_2:Stage_5:3_3_star".
        designAnalytics().designEvent(
            fmt::format("StageComplete:Chapter_{0}:Stage_{1}:{2}_{2}_star", chapter, level, score), time);
    }
    if (!eventAnalyticsInitialized) return;
    eventAnalytics().logEvent("Progress", refill(_param, chapter, level, wave, stateName(start), score));
}

void LogEventManager::sendMoney(int value, std::string_view ItemType, std::string_view ItemId) {
    // The sign becomes the direction and the amount is sent without it: -50 is a sink of 50. Zero
    // counts as a sink too.
    const ResourceFlow flow = value > 0 ? ResourceFlow::Source : ResourceFlow::Sink;
    const float amount = std::abs(static_cast<float>(value));
    designAnalytics().resourceEvent(flow, "diamondNew", amount, std::string(ItemType), std::string(ItemId));
}

void LogEventManager::sendLogStr(const std::string& str) {
    designAnalytics().designEvent(str);
}

void LogEventManager::sendUIClick(const std::string& type, const std::string& value) {
    designAnalytics().designEvent(fmt::format("Uiclick:{}:{}", type, value));
    if (!eventAnalyticsInitialized) return;
    // The type serves as the parameter's name, so the array has no fixed key: "shop" and "buy"
    // give the parameter shop = buy.
    _UIclickparam.front() = {type, value};
    eventAnalytics().logEvent("Uiclick", _UIclickparam);
}

void LogEventManager::sendScenelick(int level, int value) {
    designAnalytics().designEvent(fmt::format("Cpclick:{}:{}", level, value));
    // The level becomes the parameter's name and the value its count: level 3 and value 7 send "3"
    // = 7, beside the design event "Cpclick:3:7".
    sendCount("Cpclick", std::to_string(level), value);
}

void LogEventManager::sendDead(int Level, int WeaponLeft, int WeaponRight, int CurWeapon, int Chapter, int Stage,
                               int Wave, int HP) {
    // The design event carries the place of death alone; level, weapons and HP go into DeathEvent,
    // which is sent if event analytics is ready.
    const std::string id = fmt::format("Dead:Chapter_{}:Stage_{}:Wave_{}", Chapter, Stage, Wave);
    Log::warning("{}", id);
    if (eventAnalyticsInitialized) {
        refill(_Deadparam, Level, WeaponLeft, WeaponRight, CurWeapon, Chapter, Stage, Wave, HP);
        eventAnalytics().logEvent("DeathEvent", _Deadparam);
    }
    designAnalytics().designEvent(id);
}

void LogEventManager::sendRevive(int Chapter, int Stage, int Wave) {
    const std::string id = fmt::format("Revive:Chapter_{}:Stage_{}:Wave_{}", Chapter, Stage, Wave);
    Log::warning("{}", id);
    // Revivals go to design analytics alone, so they do not depend on eventAnalyticsInitialized.
    designAnalytics().designEvent(id);
}

void LogEventManager::sendCount(const std::string& event, const std::string& name, int count) {
    // Counts that come too early are lost here; for steps, onReadinessChecked sends the latest one
    // afterwards.
    if (!eventAnalyticsInitialized) return;
    const AnalyticsParameter parameter{name, count};
    eventAnalytics().logEvent(event, {&parameter, 1});
}

}  // namespace GameWorld::GameScripts::Manager
