#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Game.h"

namespace GameWorld::GameScripts::Manager {

/// One parameter of a telemetry request.
struct PhoneData {
    std::string Name;
    std::string value;
};

/// The telemetry client: signed GET requests, built on the main thread and sent in order by one worker. Nobody waits
/// for a request or learns whether it arrived. Without the setting "telemetry.url" nothing is sent.
class PhoneDataManager {
public:
    /// The one client. Creating it also starts the place business's ticker, which nothing else does.
    static PhoneDataManager& inst();

    /// "app_open". It names the signed-in account only when `isopen`.
    static void OnOpenHandler(bool isopen);
    /// "app_close", with the frame rate and a summary of the player.
    static void CloseHandler();
    /// "event_design". Dropped while nobody is signed in.
    static void DesignHandler(const std::string& eventType, const std::string& eventId, const std::string& eventSubid,
                              const std::string& eventSubid1, const std::string& eventSubid2,
                              const std::string& eventValue);
    /// "event_progress": a status, three levels and a value. Dropped while nobody is signed in.
    static void ProgressHandler(const std::string& ps, const std::string& p1, const std::string& p2,
                                const std::string& p3, const std::string& pv);

    /// Opens (true) or closes a window in which the frame rate is measured.
    static void fps_start(bool b);
    /// Counts this frame.
    static void onUpdate();
    /// The average over all windows so far.
    static int fps_get();

    /// Queues a complete address.
    void PostRequest(std::string url);

private:
    using Parameters = std::vector<PhoneData>;

    PhoneDataManager();

    static Parameters& SetPhoneData(std::string name, std::string value, Parameters& list);
    /// Puts the parameters that every request begins with before `details`, signs them all, and queues the request.
    static void send(const std::string& request, const std::string& account, const Parameters& details);
    /// The text that is signed. It holds the secret, so it must never be logged.
    static std::string MergeAndSortList(Parameters list);
    static std::string GetMd5Hash(const std::string& text);

    static std::string GetAdvertisingID();
    /// Nothing when the system would not tell.
    static std::optional<std::string> GetIPAddress();
    static std::string GetCountry();
    static int GetTimeZone();

    // The worker.
    void onRequest(const std::stop_token& stop);
    /// Sleeps until there are addresses, and moves them to `urls_thread`. False when it is time to end.
    bool takeQueued(const std::stop_token& stop);
    static void HttpGet(const std::string& url, const std::stop_token& stop);

    void endWorker();

    static inline float _time_start = 0;  ///< when the open window began; 0 when none is open
    static inline float _time_total = 0;  ///< seconds of all closed windows
    static inline int _frames = 0;
    static inline std::string _strAdvertisingID;

    const std::string wurl;   ///< the base address, ending in "/app/"
    const std::string appId;  ///< the game's id at the service

    std::mutex mutex_;  ///< guards `urls` and `isIdle_`
    std::condition_variable_any changed_;
    std::deque<std::string> urls;
    bool isIdle_ = true;

    std::deque<std::string> urls_thread;  ///< the worker's own queue
    std::jthread _thread;                 ///< starts with the first request, and ends when the game quits
    bool hasEnded_ = false;
};

}  // namespace GameWorld::GameScripts::Manager
