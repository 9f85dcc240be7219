/*
 * Reports to the telemetry service and measures the frame rate that "app_close" carries. A handler
 * gathers its parameters, `send` adds the common ones and the signature, and `PostRequest` queues
 * the finished address. The worker takes over the whole queue at a time and sends it without
 * holding the lock. One condition variable serves both directions: it wakes the worker for new
 * addresses, and tells `endWorker` that the queue has run dry. The signing and frame-rate state
 * has no lock, so it belongs to the main thread.
 */
#include "services/PhoneDataManager.h"

#include <algorithm>
#include <chrono>

#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/PlaceManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Text.h"
#include "platform/host/Run.h"
#include "platform/services/Cloud.h"
#include "platform/services/Device.h"
#include "platform/services/Digest.h"
#include "platform/services/Http.h"
#include "platform/services/Settings.h"
#include "platform/ui/Root.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr const char* kDefaultAppId = "1001";
constexpr const char* kNoAddress = "00:00:00:00";
constexpr const char* kNoAdvertisingId = "none";
constexpr int kSecondsPerHour = 3600;
constexpr size_t kSecretPieces = 3;

/// So that a server that hangs holds up the requests behind for only so long.
constexpr std::chrono::seconds kRequestTimeout{10};
/// Closing the window queues "app_close" just before the end. This is all the time that it gets.
constexpr std::chrono::milliseconds kTimeForLastRequests{250};

/// The player service keeps the middle piece.
std::string signingSecret() {
    std::vector<std::string> pieces = settings().texts("telemetry.secret");
    // Makes `front` and `back` valid even when the setting is missing or short: absent pieces
    // count as empty text. A middle piece in the setting is not used.
    pieces.resize(kSecretPieces);
    return pieces.front() + PlayerManager::key() + pieces.back();
}

std::string playerSummary(const PlayerData& player) {
    return fmt::format("score:{},maxchapter:{},diamond:{},e:{}", PlayerManager::GetScore(), player.chapter,
                       player.Diamonds, player.power);
}

}  // namespace

PhoneDataManager::PhoneDataManager()
    : wurl(settings().text("telemetry.url")), appId(settings().text("telemetry.app_id", kDefaultAppId)) {
    // The client is never deleted, so the destructor of its thread never runs. This handler is
    // what stops and joins the worker.
    quitting().add(forever, [this] { endWorker(); });
}

PhoneDataManager& PhoneDataManager::inst() {
    static PhoneDataManager* client = nullptr;
    if (!client) {
        // Assigned first: the ticker runs once at once, and may report something itself.
        client = new PhoneDataManager();
        PlaceManager::OnTime();
    }
    return *client;
}

void PhoneDataManager::OnOpenHandler(bool isopen) {
    // First, so that the ticker starts even when the request is dropped.
    inst();
    // Without a known network the whole request is dropped. A known network with an empty address
    // still sends it, with the placeholder as host.
    const std::optional<std::string> host = GetIPAddress();
    if (!host) return;

    const Device& machine = device();
    // Only the part before the first slash is sent: "System 12/build" gives "System 12". Without a
    // slash `find` returns `npos`, and `substr` keeps the whole text.
    const std::string& system = machine.operatingSystem;
    send("app_open", isopen ? cloud().playerId() : "",
         {
             {"os", "0"},
             {"os_version", system.substr(0, system.find('/'))},
             {"model", machine.model},
             {"brand", std::to_string(machine.memoryMegabytes)},  // The service reads the memory size here.
             {"product", machine.model},
             {"cpu_abi", machine.processor},
             {"device", std::to_string(static_cast<int>(machine.kind))},
             {"imei", machine.uniqueId},
             {"host", *host},
             {"manufacture", machine.model},
             {"width", toText(ui::root().width())},
             {"height", toText(ui::root().height())},
             {"country", GetCountry()},
             {"udid", machine.uniqueId},
             {"networktype", std::to_string(static_cast<int>(machine.reachability))},
             {"language", std::string(languageName(machine.language))},
             {"timezone", std::to_string(GetTimeZone())},
             {"macoridfa", GetAdvertisingID()},
         });
    Log::warning("获取的广告ID：{}", GetAdvertisingID());
}

void PhoneDataManager::CloseHandler() {
    // The game can go to the background before its record has been read.
    if (!DataManager::player) return;
    // Unlike the two event handlers, this does not require anyone to be signed in.
    send("app_close", cloud().playerId(),
         {
             {"sessiontime", toText(clocks().realTime())},
             {"udid", device().uniqueId},
             {"fps", std::to_string(fps_get())},
             {"userdata", playerSummary(*DataManager::player)},
         });
}

void PhoneDataManager::DesignHandler(const std::string& eventType, const std::string& eventId,
                                     const std::string& eventSubid, const std::string& eventSubid1,
                                     const std::string& eventSubid2, const std::string& eventValue) {
    if (!cloud().isSignedIn()) return;
    send("event_design", cloud().playerId(),
         {
             {"eventtype", eventType},
             {"eventid", eventId},
             {"eventsubid", eventSubid},
             {"eventsubid1", eventSubid1},
             {"eventsubid2", eventSubid2},
             {"eventvalue", eventValue},
             {"udid", device().uniqueId},
         });
}

void PhoneDataManager::ProgressHandler(const std::string& ps, const std::string& p1, const std::string& p2,
                                       const std::string& p3, const std::string& pv) {
    if (!cloud().isSignedIn()) return;
    send("event_progress", cloud().playerId(),
         {{"ps", ps}, {"p1", p1}, {"p2", p2}, {"p3", p3}, {"pv", pv}, {"udid", device().uniqueId}});
}

// The address keeps the order in which parameters were added, with escaped values. The signature
// is made over the same parameters sorted by name, with raw values. For "app_close" the address
// begins with appid, appversion, account, while the signed text begins with account, appid,
// appversion.
void PhoneDataManager::send(const std::string& request, const std::string& account, const Parameters& details) {
    PhoneDataManager& client = inst();
    Parameters list;
    SetPhoneData("appid", client.appId, list);
    SetPhoneData("appversion", std::string(appVersion()), list);
    SetPhoneData("account", account, list);
    list.insert(list.end(), details.begin(), details.end());

    std::string url = client.wurl + request + '?';
    for (const PhoneData& parameter : list) url += parameter.Name + '=' + escapeQueryValue(parameter.value) + '&';
    // The address already ends in '&' here. The signature goes last and does not cover itself.
    client.PostRequest(url + "sign=" + GetMd5Hash(MergeAndSortList(list)));
}

PhoneDataManager::Parameters& PhoneDataManager::SetPhoneData(std::string name, std::string value, Parameters& list) {
    list.push_back({std::move(name), std::move(value)});
    return list;
}

// Works on its own copy, so sorting leaves the order of the address alone. The sort is not stable,
// so names must be unique within a request; two equal ones could be signed in either order.
std::string PhoneDataManager::MergeAndSortList(Parameters list) {
    std::ranges::sort(list, {}, &PhoneData::Name);
    std::string text;
    for (const PhoneData& parameter : list) text += parameter.Name + '=' + parameter.value + '&';
    return text + signingSecret();
}

std::string PhoneDataManager::GetMd5Hash(const std::string& text) {
    return md5Hex(text);
}

// The first answer is kept for the rest of the run, and that includes "none".
std::string PhoneDataManager::GetAdvertisingID() {
    if (_strAdvertisingID.empty()) _strAdvertisingID = device().advertisingId;
    if (_strAdvertisingID.empty()) _strAdvertisingID = kNoAdvertisingId;
    return _strAdvertisingID;
}

std::optional<std::string> PhoneDataManager::GetIPAddress() {
    if (!device().isNetworkKnown) return std::nullopt;
    return device().networkAddress.empty() ? kNoAddress : device().networkAddress;
}

std::string PhoneDataManager::GetCountry() {
    return device().country;
}

int PhoneDataManager::GetTimeZone() {
    // Whole hours, cut towards zero: 19800 seconds (+5:30) gives 5, and -12600 (-3:30) gives -3.
    return clocks().utcOffset() / kSecondsPerHour;
}

void PhoneDataManager::fps_start(bool b) {
    const bool isWindowOpen = _time_start != 0;
    // Opening an open window again would move its start and lose the time so far, so a call that
    // changes nothing is ignored.
    if (b == isWindowOpen) return;
    if (isWindowOpen) _time_total += clocks().realTime() - _time_start;
    _time_start = b ? clocks().realTime() : 0;
}

void PhoneDataManager::onUpdate() {
    // Frames outside a window are left out because their time is left out too; otherwise the
    // average would come out too high.
    if (_time_start != 0) _frames = wrappingAdd(_frames, 1);
}

int PhoneDataManager::fps_get() {
    // The frames of a window that is still open are already counted, so its time must be as well.
    // With 600 frames, 8 seconds of closed windows and 2 seconds in the open one, the result is
    // 600 / 10 = 60.
    const float openSeconds = _time_start != 0 ? clocks().realTime() - _time_start : 0;
    return roundToInt(ratio(_frames, _time_total + openSeconds));
}

void PhoneDataManager::PostRequest(std::string url) {
    // After the join the thread is no longer joinable, so without `hasEnded_` a late request would
    // start a new worker that nobody ends.
    if (wurl.empty() || hasEnded_) return;
    {
        const std::lock_guard lock(mutex_);
        urls.push_back(std::move(url));
        // Changed under the same lock as the queue, so `endWorker` cannot see an idle worker while
        // an address waits.
        isIdle_ = false;
    }
    changed_.notify_all();
    // The address is queued before the worker starts. A new worker checks the queue before it
    // sleeps, so it needs no notification.
    if (!_thread.joinable()) _thread = std::jthread([this](const std::stop_token& stop) { onRequest(stop); });
}

void PhoneDataManager::onRequest(const std::stop_token& stop) {
    while (takeQueued(stop)) {
        for (const std::string& url : urls_thread) {
            // Once a stop is requested, the rest of the batch is skipped, not sent.
            if (!stop.stop_requested()) HttpGet(url, stop);
        }
        urls_thread.clear();
    }
}

bool PhoneDataManager::takeQueued(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The worker comes here only after finishing its batch, so an empty queue means that nothing
    // is left to send.
    isIdle_ = urls.empty();
    changed_.notify_all();
    // Also returns on a stop request, even with an empty queue.
    changed_.wait(lock, stop, [this] { return !urls.empty(); });
    // `urls_thread` was cleared before, so the swap leaves the shared queue empty. When a stop has
    // been requested, the addresses taken here are dropped.
    urls_thread.swap(urls);
    return !stop.stop_requested();
}

void PhoneDataManager::HttpGet(const std::string& url, const std::stop_token& stop) {
    httpGet(url, {.timeout = kRequestTimeout, .headers = {"Content-Type: text/html;charset=UTF-8"}}, stop);
}

// The order matters: first refuse new requests, then give the worker its short time, then stop and
// join it. The wait ends early once the worker is idle.
void PhoneDataManager::endWorker() {
    hasEnded_ = true;
    if (!_thread.joinable()) return;
    {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, kTimeForLastRequests, [this] { return isIdle_; });
    }
    // The lock must be released by now. The worker takes the mutex on its way out, so joining
    // while holding it would never return.
    _thread.request_stop();
    _thread.join();
}

}  // namespace GameWorld::GameScripts::Manager
