/*
 * Keeps one rewarded video in supply, shows it, and passes on what it earned. The service's
 * callbacks land in the `Handle...` methods, which touch no game state: they set an atomic or
 * queue a step for the main thread. The queued steps then do the work on sound, tips, rewards and
 * the next load. A closed video starts the next load, and so does a failed one within its limits;
 * otherwise `ShowRewarded` starts one on demand.
 */
#include "services/MobileAdsManager.h"

#include "data/config/GlobalConfigManager.h"
#include "frame/ThreadQueueManager.h"
#include "frame/app/GameMode.h"
#include "frame/sound/NewSoundManager.h"
#include "meta/ChapterManager.h"
#include "meta/RollManager.h"
#include "meta/advManager.h"
#include "platform/core/Timers.h"
#include "platform/services/Analytics.h"
#include "platform/services/Settings.h"
#include "services/LogEventManager.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// A player who has not come this far is offered no videos yet, so none is loaded at the start.
constexpr int kFirstVideoChapter = 1;
constexpr int kFirstVideoStage = 3;

// Compared with the number of loads in a row, the first one included. Loads 1 to 5 are each
// retried at once when they fail; when load 6 fails, 6 > 5 ends the run of retries and the pause
// follows.
constexpr int kMaxImmediateRetries = 5;
constexpr float kRetryPauseSeconds = 3;

constexpr const char* kViewingTimer = "ad_time";
constexpr const char* kSdkName = "ads";

std::string testAdvId() {
    return settings().text("ads.test_unit", "test");
}

std::string releaseAdvId() {
    return settings().text("ads.unit", "rewarded");
}

void onMainThread(void (*step)()) {
    ThreadQueueManager::addQueue([step](const Value&) { step(); });
}

void tellRollOfFailure() {
    if (advManager::_type == VideoReward::LuckyRoll) RollManager::ShiBaiBack();
}

}  // namespace

void MobileAdsManager::init() {
    // `chooseUnit` decides again before each load. This value stays in use when the mode has
    // neither flag set.
    RewardedId = releaseAdvId();
    adverts().initialize(&onInitialized);
}

void MobileAdsManager::onInitialized() {
    // A repeated answer must not load again, because `loadRewarded` would drop the video that is
    // already there.
    if (std::exchange(_inited, true)) return;
    // For a player without a star in that stage, the first load comes from `ShowRewarded`, which
    // answers false unless the video is loaded by the time it checks.
    if (ChapterManager::getLevelStar(kFirstVideoChapter, kFirstVideoStage) > 0) loadRewarded();
}

void MobileAdsManager::loadRewarded() {
    if (!_inited) return;
    chooseUnit();
    const RewardedAdEvents events{
        .loaded = &HandleRewardedAdLoaded,
        .failedToLoad = &HandleRewardedAdFailedToLoad,
        .opening = &HandleRewardedAdOpening,
        .failedToShow = &HandleRewardedAdFailedToShow,
        .earnedReward = &HandleUserEarnedReward,
        .closed = &HandleRewardedAdClosed,
    };
    rewardedAd = makeRef<RewardedAd>(RewardedId, events);
    rewardedAd->load();
    ++_rewardedLoadCount;
}

// Runs before each load, so a changed mode takes effect with the next video. DEBUG wins when both
// flags are set.
void MobileAdsManager::chooseUnit() {
    const GameMode& mode = GameModeManager::Instance();
    if (mode.DEBUG) {
        RewardedId = testAdvId();
    } else if (mode.RELEASE) {
        RewardedId = releaseAdvId();
    }
}

bool MobileAdsManager::IsLoaded() {
    return rewardedAd && rewardedAd->isLoaded();
}

bool MobileAdsManager::ShowRewarded() {
    if (!_inited) return false;
    if (!rewardedAd) loadRewarded();
    if (!IsLoaded()) return false;
    // Cleared before the show, or a reward earned by the previous video would count for this one
    // too.
    _rewardSucc = false;
    isPlaying = true;
    rewardedAd->show();
    return true;
}

void MobileAdsManager::OnApplicationPause(bool paused) {
    // Read once into a local, because the service's thread may set it at any moment; the check and
    // the timer call then use the same value.
    const char* placement = currentRewardedVideoPlacement;
    if (!_inited || !placement) return;
    if (paused) {
        designAnalytics().pauseTimer(placement);
    } else {
        designAnalytics().resumeTimer(placement);
    }
}

// Nothing to do: the video itself knows that it is loaded.
void MobileAdsManager::HandleRewardedAdLoaded() {}

void MobileAdsManager::HandleRewardedAdFailedToLoad() {
    onMainThread(&onLoadFailed);
}

void MobileAdsManager::HandleRewardedAdOpening() {
    currentRewardedVideoPlacement = kViewingTimer;
    onMainThread(&onOpeningDelay);
}

void MobileAdsManager::HandleRewardedAdFailedToShow() {
    onMainThread(&onTipDelay);
}

void MobileAdsManager::HandleUserEarnedReward() {
    // Only a flag. `onRewardDelay` reads it after the close, so the reward is handed out once the
    // sound is back and the viewing is reported.
    _rewardSucc = true;
}

void MobileAdsManager::HandleRewardedAdClosed() {
    onMainThread(&onRewardDelay);
}

void MobileAdsManager::onLoadFailed() {
    const bool isOutOfRetries = _rewardedLoadCount > kMaxImmediateRetries;
    if (!isOutOfRetries && !advManager::hasOwnAdvert()) {
        loadRewarded();
    } else {
        // An empty reference lets the next `ShowRewarded` start a load itself. With an own advert
        // at hand and retries left, that is the only thing that loads again, as no timer is set.
        rewardedAd = nullptr;
        _rewardedLoadCount = 0;
        if (isOutOfRetries) timers().after(kRetryPauseSeconds, &loadRewarded);
    }
    designAnalytics().rewardedVideoEvent(AdAction::FailedShow, kSdkName, std::to_string(advManager::_type));
}

void MobileAdsManager::onOpeningDelay() {
    designAnalytics().startTimer(kViewingTimer);
    NewSoundManager::Instance().pauseAll();
    const std::string name = advManager::advertName();
    if (!name.empty()) LogEventManager::sendAttribution(name + "_video_ad_imp");
}

void MobileAdsManager::onTipDelay() {
    // No close follows a failed show, and a fight does not pause while this is set.
    isPlaying = false;
    if (advManager::hasOwnAdvert()) return;
    PanelMgr::showTip(GlobalConfigManager::getContent("adv_1"));
    tellRollOfFailure();
}

void MobileAdsManager::onRewardDelay() {
    NewSoundManager::Instance().unPauseAll();
    isPlaying = false;
    Log::error("onRewardDelay1");
    reportViewing();

    if (_rewardSucc) {
        // Guarded, or a reward that fails would leave the run without any further video.
        guarded([] { advManager::voideSucc(false); });
    } else {
        tellRollOfFailure();
    }
    // The next video starts with its full number of quick retries.
    _rewardedLoadCount = 0;
    loadRewarded();
}

void MobileAdsManager::reportViewing() {
    // Takes the key and clears it in one step, so a viewing is reported once and later pauses
    // leave the timer alone. It is null when no video had opened.
    const char* placement = currentRewardedVideoPlacement.exchange(nullptr);
    if (!placement) return;
    const int64_t milliseconds = designAnalytics().stopTimer(placement);
    std::string name = advManager::advertName();
    // A reward without a name is reported by its number: type 3 becomes "adv_3".
    if (name.empty()) name = fmt::format("adv_{}", advManager::_type);
    Log::error("onRewardDelay2:{}", name);
    designAnalytics().rewardedVideoEvent(AdAction::Show, kSdkName, name, milliseconds);
}

}  // namespace GameWorld::GameScripts::Manager
