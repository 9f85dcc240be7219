#include <thread>

#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PlaceCfg.h"
#include "meta/advManager.h"
#include "platform/core/Text.h"
#include "platform/services/Analytics.h"
#include "services/MobileAdsManager.h"
#include "support/Failures.h"
#include "support/game/ServicesDriver.h"

namespace GameWorld {
namespace {

using namespace support;
using namespace testing;

class Video : public Test {
protected:
    void start() {
        designAnalytics().initialize();
        MobileAdsManager::init();
        game.step(2);
    }
    void play(int type) {
        start();
        if (!MobileAdsManager::rewardedAd) MobileAdsManager::loadRewarded();
        ASSERT_TRUE(game.stepUntil(&MobileAdsManager::IsLoaded));
        ASSERT_TRUE(advManager::playVoide(type));
    }
    void waitForTheEnd() {
        ASSERT_TRUE(game.stepUntil([] { return !MobileAdsManager::isPlaying; }));
    }
    static int boostSeconds() { return GlobalConfigManager::PlaceCfg2()->adv->time; }

    ServicesDriver game;
    PlayerData& player = game.player();
};

TEST_F(Video, WatchedToItsEndItPaysOnceOnTheMainThread) {
    std::vector<std::thread::id> payingThreads;
    const Log::Listener listener([&](const LogEntry& entry) {
        if (entry.message == "onRewardDelay1") payingThreads.push_back(std::this_thread::get_id());
    });
    const int powerBefore = player.power;
    play(VideoReward::Stamina);
    game.stepSeconds(Adverts::kVideoSeconds - 1);
    EXPECT_EQ(player.power, powerBefore);

    waitForTheEnd();
    game.stepSeconds(10);
    advManager::voideSucc();
    EXPECT_EQ(player.power, powerBefore + GlobalConfigManager::FightCfg2()->buyPower[2][1]);
    EXPECT_EQ(player._buyPower2, 1);
    EXPECT_THAT(payingThreads, ElementsAre(std::this_thread::get_id()));
    EXPECT_TRUE(MobileAdsManager::IsLoaded());
}

TEST_F(Video, ClosedEarlyItPaysNothingEvenAfterAPaidOne) {
    play(VideoReward::PlaceBoost);
    waitForTheEnd();
    play(VideoReward::PlaceBoost);
    game.stepSeconds(1);
    game.back();
    waitForTheEnd();
    EXPECT_EQ(player.adv_num, 1);
    EXPECT_TRUE(game.stepUntil(&MobileAdsManager::IsLoaded));
}

TEST_F(Video, TimeInTheBackgroundIsNotViewingTime) {
    play(VideoReward::AirDrop);
    game.stepSeconds(1);
    MobileAdsManager::OnApplicationPause(true);
    game.background();
    game.foreground(100);
    MobileAdsManager::OnApplicationPause(false);
    waitForTheEnd();

    const std::string event = designAnalytics().file.read().back();
    EXPECT_THAT(event, StartsWith("ad action=Show type=RewardedVideo sdk=ads placement=air_drop milliseconds="));
    EXPECT_NEAR(*parseInt(split(event, '=').back()), Adverts::kVideoSeconds * 1000, 100);
}

TEST_F(Video, AFailedShowEndsThePlayingStateForEveryKind) {
    adverts().failsToShow = true;
    for (const int type : {VideoReward::PlaceBoost, VideoReward::FreeChest, VideoReward::LuckyRoll}) {
        play(type);
        game.step(2);
        EXPECT_FALSE(MobileAdsManager::isPlaying) << type;
    }
    EXPECT_EQ(player.adv_num, 0);
}

TEST_F(Video, ARewardThatFailsDoesNotStopLaterVideos) {
    const ExpectFailure noFightToReviveIn("FightData");
    play(VideoReward::Revive);
    waitForTheEnd();
    EXPECT_TRUE(game.stepUntil(&MobileAdsManager::IsLoaded));
}

TEST_F(Video, ANewPlayersFirstRequestStartsTheFirstLoad) {
    start();
    EXPECT_EQ(adverts().loadsStarted(), 0);
    EXPECT_FALSE(advManager::playVoide(VideoReward::Stamina));
    EXPECT_FALSE(MobileAdsManager::ShowRewarded());
    EXPECT_EQ(adverts().loadsStarted(), 1);
}

TEST_F(Video, AStarOnTheThirdStageLoadsOneAtTheStart) {
    player.chapterStar = {{1, 1, 1}};
    start();
    EXPECT_EQ(adverts().loadsStarted(), 1);
}

TEST_F(Video, SixFailedLoadsAreFollowedByAPause) {
    adverts().failsToLoad = true;
    start();
    advManager::playVoide(VideoReward::Stamina);
    ASSERT_TRUE(game.stepUntil([] { return !MobileAdsManager::rewardedAd; }));
    game.stepSeconds(2.9f);
    EXPECT_EQ(adverts().loadsStarted(), 6);
    EXPECT_THAT(designAnalytics().file.read(),
                AllOf(SizeIs(6), Each("ad action=FailedShow type=RewardedVideo sdk=ads placement=2")));

    game.stepSeconds(2.5f);
    EXPECT_EQ(adverts().loadsStarted(), 12);
}

TEST_F(Video, AKindWithTheGamesOwnAdvertDoesNotRetry) {
    adverts().failsToLoad = true;
    start();
    advManager::_type = VideoReward::TreasureBox;
    MobileAdsManager::loadRewarded();
    game.stepSeconds(10);
    EXPECT_EQ(adverts().loadsStarted(), 1);
    EXPECT_FALSE(MobileAdsManager::rewardedAd);
}

TEST_F(Video, TheLatestRequestIsTheOneThatPays) {
    advManager::playVoide(VideoReward::Stamina);
    advManager::playVoide(VideoReward::PlaceBoost);
    advManager::voideSucc();
    EXPECT_EQ(player._buyPower2, 0);
    EXPECT_EQ(player.adv_num, 1);
    EXPECT_THAT(player.tasks, Not(IsEmpty()));
}

TEST_F(Video, BoostsAddUpAndOnlyTheFifthEarnsAChest) {
    player.adv_end = GlobalFunction::nowTime() - 1000;
    for (int count = 1; count <= 6; ++count) {
        advManager::playVoide(VideoReward::PlaceBoost);
        advManager::voideSucc();
        EXPECT_EQ(player.adv_end, GlobalFunction::nowTime() + count * boostSeconds());
        EXPECT_EQ(player.adv_awdCount, count < 5 ? 0 : 1);
    }
}

}  // namespace
}  // namespace GameWorld
