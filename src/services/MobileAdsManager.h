#pragma once

#include <atomic>
#include <string>

#include "Game.h"
#include "platform/services/Adverts.h"

namespace GameWorld::GameScripts::Manager {

/// The link to the advert service. It keeps at most one rewarded video loaded, and hands an earned reward to
/// `advManager` on the main thread. Screens ask `advManager`, not this.
class MobileAdsManager {
public:
    /// Starts the service. Until it has answered, nothing here does anything.
    static void init();
    /// Drops the current video, whatever its state, and starts loading a new one.
    static void loadRewarded();
    static bool IsLoaded();
    /// Answers whether a video was ready to be shown.
    static bool ShowRewarded();
    /// Keeps time in the background out of the viewing time.
    static void OnApplicationPause(bool paused);

    /// The video that is loading, loaded or showing; may be empty.
    static inline Ref<RewardedAd> rewardedAd;
    /// From `ShowRewarded` until the close or failure has been handled.
    static inline bool isPlaying = false;

private:
    static void onInitialized();
    static void chooseUnit();

    // On the service's thread.
    static void HandleRewardedAdLoaded();
    static void HandleRewardedAdFailedToLoad();
    static void HandleRewardedAdOpening();
    static void HandleRewardedAdFailedToShow();
    static void HandleUserEarnedReward();
    static void HandleRewardedAdClosed();

    // What they lead to on the main thread.
    static void onLoadFailed();
    static void onOpeningDelay();
    static void onTipDelay();
    static void onRewardDelay();
    static void reportViewing();

    static inline bool _inited = false;
    static inline int _rewardedLoadCount = 0;  ///< loads in a row
    static inline std::atomic<bool> _rewardSucc = false;
    /// While a video is open, the key of the timer that measures the viewing; otherwise null.
    static inline std::atomic<const char*> currentRewardedVideoPlacement = nullptr;
    static inline std::string RewardedId;  ///< the unit of the next load
};

}  // namespace GameWorld::GameScripts::Manager
