/*
 * Follows rewarded videos from the request to the payout. advManager notes the kind that is asked
 * for and pays it, and MobileAdsManager loads and shows the video in between. The fixture either
 * plays a real one, to its end or until the player leaves, or grants the reward directly where
 * only the payout matters. Switches on the adverts service make loading or showing fail, and the
 * results are read from the player's record, the analytics file and the recorded notifications.
 */
#include <thread>

#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PlaceCfg.h"
#include "meta/ChapterManager.h"
#include "meta/DirectGiftManager.h"
#include "meta/PlaceManager.h"
#include "meta/TacticalPackageManager.h"
#include "meta/advManager.h"
#include "platform/core/Text.h"
#include "platform/services/AdvertCard.h"
#include "platform/services/Adverts.h"
#include "platform/services/Analytics.h"
#include "services/MobileAdsManager.h"
#include "support/Failures.h"
#include "support/game/Items.h"
#include "support/game/NotificationLog.h"
#include "support/game/ServicesDriver.h"

namespace GameWorld {
namespace {

using namespace support;
using namespace testing;

// The managers are not started by the fixture itself, because some tests must first change the
// player's record or the adverts service, which decide what happens at the start.
class Video : public Test {
protected:
    void start() {
        designAnalytics().initialize();
        MobileAdsManager::init();
        game.step(2);
    }
    void play(int type) {
        start();
        // The start loads nothing for a new player, so the first load is begun here. An advert
        // that exists already, loaded or still loading, is kept.
        if (!MobileAdsManager::rewardedAd) MobileAdsManager::loadRewarded();
        // An ASSERT in a helper leaves just the helper: the test goes on, already marked as
        // failed.
        ASSERT_TRUE(game.stepUntil(&MobileAdsManager::IsLoaded));
        ASSERT_TRUE(advManager::playVoide(type));
    }
    /// Leaves the video before its end, as a player who will not wait: its close once it works, then "Leave".
    void leave() {
        game.stepSeconds(3);
        game.tap(platform::AdvertCard::closeButtonCenter());
        game.tap(platform::AdvertCard::leaveButtonCenter());
        ASSERT_FALSE(platform::adverts().isShowing());
    }
    void waitForTheEnd() {
        ASSERT_TRUE(game.stepUntil([] { return !MobileAdsManager::isPlaying; }));
    }
    /// Asks for a reward and has it granted, with no video in between.
    static void earn(int type, const platform::Value& param = {}, bool isOwnAdvert = false) {
        // The result is ignored, as no video need be loaded: the request still leaves behind the
        // kind and parameter that voideSucc pays.
        advManager::playVoide(type, param);
        advManager::voideSucc(isOwnAdvert);
    }
    static int boostSeconds() { return GlobalConfigManager::PlaceCfg2()->adv->time; }

    ServicesDriver game;
    PlayerData& player = game.player();
};

TEST_F(Video, WatchedToItsEndItPaysOnceOnTheMainThread) {
    std::vector<std::thread::id> payingThreads;
    // The payout is recognised by the line that it logs. If that text changes, the list stays
    // empty and the test fails.
    const Log::Listener listener([&](const LogEntry& entry) {
        if (entry.message == "onRewardDelay1") payingThreads.push_back(std::this_thread::get_id());
    });
    const int powerBefore = player.power;
    play(VideoReward::Stamina);
    // One second before the end nothing may have been paid yet.
    game.stepSeconds(Adverts::kVideoSeconds - 1);
    EXPECT_EQ(player.power, powerBefore);

    waitForTheEnd();
    game.stepSeconds(10);
    // A second success without a new request must add nothing: the power grows by one purchase and
    // the purchase count stays at 1.
    advManager::voideSucc();
    EXPECT_EQ(player.power, powerBefore + GlobalConfigManager::FightCfg2()->buyPower[2][1]);
    EXPECT_EQ(player._buyPower2, 1);
    EXPECT_THAT(payingThreads, ElementsAre(std::this_thread::get_id()));
    EXPECT_TRUE(MobileAdsManager::IsLoaded());
}

TEST_F(Video, ClosedEarlyItPaysNothingEvenAfterAPaidOne) {
    // The paid video comes first so that a reward left over from it would show: adv_num would
    // reach 2 after the second.
    play(VideoReward::PlaceBoost);
    waitForTheEnd();
    play(VideoReward::PlaceBoost);
    game.stepSeconds(1);
    leave();
    waitForTheEnd();
    EXPECT_EQ(player.adv_num, 1);
    EXPECT_TRUE(game.stepUntil(&MobileAdsManager::IsLoaded));
}

// The card that stands in for a video speaks the player's language, as every other text does.
TEST_F(Video, TheStandInCardSpeaksThePlayersLanguage) {
    const auto cardAfterASecond = [this] {
        play(VideoReward::PlaceBoost);
        game.stepSeconds(1);
        const Screenshot card = game.picture();
        leave();
        waitForTheEnd();
        return card;
    };
    const Screenshot english = cardAfterASecond();
    // Two cards in the same language may differ by less than a thousandth. The card in the other
    // language must differ by more than a hundredth, ten times that limit.
    EXPECT_LT(cardAfterASecond().differenceFrom(english), 0.001f) << "the same card twice";
    player.language = 1;
    GlobalConfigManager::changeLanguage();
    EXPECT_GT(cardAfterASecond().differenceFrom(english), 0.01f);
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
    // The reported time must match the video's length to within a tenth of a second, so the stay
    // in the background must not be part of it.
    EXPECT_NEAR(*parseInt(split(event, '=').back()), Adverts::kVideoSeconds * 1000, 100);
}

TEST_F(Video, AFailedShowEndsThePlayingStateForEveryKind) {
    adverts().failsToShow = true;
    // Each round loads and starts again, so a failed show must also leave the next video able to
    // load.
    for (const int type : {VideoReward::PlaceBoost, VideoReward::FreeChest, VideoReward::LuckyRoll}) {
        play(type);
        game.step(2);
        EXPECT_FALSE(MobileAdsManager::isPlaying) << type;
    }
    EXPECT_EQ(player.adv_num, 0);
}

TEST_F(Video, ARewardThatFailsDoesNotStopLaterVideos) {
    // There is no fight here to revive in, so paying this reward fails. The failure is expected,
    // and the next video must load all the same.
    const ExpectFailure noFightToReviveIn("FightData");
    play(VideoReward::Revive);
    waitForTheEnd();
    EXPECT_TRUE(game.stepUntil(&MobileAdsManager::IsLoaded));
}

TEST_F(Video, ANewPlayersFirstRequestStartsTheFirstLoad) {
    start();
    EXPECT_EQ(adverts().loadsStarted(), 0);
    // The request fails because nothing is loaded, but it begins the load. Asking to show while
    // that load runs must not begin a second one.
    EXPECT_FALSE(advManager::playVoide(VideoReward::Stamina));
    EXPECT_FALSE(MobileAdsManager::ShowRewarded());
    EXPECT_EQ(adverts().loadsStarted(), 1);
}

TEST_F(Video, AStarOnTheThirdStageLoadsOneAtTheStart) {
    // One chapter with three stages of one star each: the star on the third is what makes the
    // start load a video.
    player.chapterStar = {{1, 1, 1}};
    start();
    EXPECT_EQ(adverts().loadsStarted(), 1);
}

TEST_F(Video, SixFailedLoadsAreFollowedByAPause) {
    adverts().failsToLoad = true;
    start();
    advManager::playVoide(VideoReward::Stamina);
    ASSERT_TRUE(game.stepUntil([] { return !MobileAdsManager::rewardedAd; }));
    // After the sixth failure nothing is tried for at least 2.9 seconds. By 5.4 seconds a second
    // round of six has been made, twelve loads in all.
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
    // Set directly, because playVoide would begin a load of its own and spoil the count.
    advManager::_type = VideoReward::TreasureBox;
    MobileAdsManager::loadRewarded();
    game.stepSeconds(10);
    EXPECT_EQ(adverts().loadsStarted(), 1);
    EXPECT_FALSE(MobileAdsManager::rewardedAd);
}

TEST_F(Video, TheLatestRequestIsTheOneThatPays) {
    // One success follows two requests. Paying Stamina would raise _buyPower2 and paying
    // PlaceBoost raises adv_num, so the two counters tell which request was paid.
    advManager::playVoide(VideoReward::Stamina);
    advManager::playVoide(VideoReward::PlaceBoost);
    advManager::voideSucc();
    EXPECT_EQ(player._buyPower2, 0);
    EXPECT_EQ(player.adv_num, 1);
}

TEST_F(Video, AKindThatPaysNothingHereIsStillCountedAndAnnounced) {
    constexpr int kUnknownKind = 13;
    // The reference is taken before any reward, and the notifications that follow appear in the
    // same list.
    const auto& announced = NotificationLog::of(NotificationIDs::ID_VideoSuc);
    ASSERT_THAT(player.tasks, IsEmpty());
    earn(VideoReward::AirDrop);
    earn(kUnknownKind);
    EXPECT_THAT(player.tasks, Not(IsEmpty()));
    ASSERT_THAT(announced, SizeIs(2));
    EXPECT_EQ(announced[0].as<int>(), VideoReward::AirDrop);
    EXPECT_EQ(announced[1].as<int>(), kUnknownKind);
}

TEST_F(Video, TheShopsKindsPayTheChestTheOfferAndTheGift) {
    const int gems = player.Diamonds;
    earn(VideoReward::FreeChest);
    EXPECT_GT(player._shopBoxTime.at(0), GlobalFunction::nowTime()) << "the free chest waits again";

    const int gold = player.Money;
    earn(VideoReward::ShopOffer, 1);
    EXPECT_GT(player.Money, gold);
    // The video pays for both the chest and the offer, so the gems stand where they were at the
    // start.
    EXPECT_EQ(player.Diamonds, gems);

    // The kind itself says which gift is meant: the gift's type is added in hundreds, and the 1 is
    // its number within that type.
    earn(advManager::GIFT_DIRECT + 100 * DirectGiftManager::Daily + 1);
    EXPECT_EQ(DirectGiftManager::getGiftTypeNum(DirectGiftManager::Daily), 1);
}

TEST_F(Video, ThePlacesKindsRaiseTheIncomeAndFeedWithoutGems) {
    constexpr int kApple = 1;
    PlaceManager::fruits_active(kApple);
    PlaceManager::fruit_sell(kApple);
    player.place_gift = GlobalFunction::nowTime() - 3600;
    // What the player would own after collecting an hour's harvest without a video. The reward has
    // to exceed this and not just the money at the start.
    const int withoutVideo = player.Money + PlaceManager::GetHarvestMoney();
    earn(VideoReward::HangIncome);
    EXPECT_GT(player.Money, withoutVideo);

    FruitsData& plot = *player.fruitsData.at(kApple);
    plot.kiwitype = Growth::VariationFruit;
    // With no gems at all, the feeding cannot have been paid for with them.
    player.Diamonds = 0;
    earn(VideoReward::VariationFruit, FruitData{kApple, Growth::VariationFruit});
    EXPECT_EQ(plot.kiwitype, Growth::Nothing);
}

TEST_F(Video, TheFightsKindsPayTheSupplyAndTheBox) {
    TacticalPackageManager::VoideItem = kChiliBottle;
    // The reward takes its item from VoideItem, which therefore has to be set first.
    earn(VideoReward::Supply);
    EXPECT_EQ(player.Supply, 1);

    // This much pity makes the rare prizes certain, but the game's own advert never earns them.
    player.rarAddProp = kRateUnit;
    player.chapter = stageKey(2, 1);
    ChapterManager::setBoxLib(1);
    earn(VideoReward::TreasureBox, {}, /*isOwnAdvert=*/true);
    EXPECT_GT(player.rarAddProp, kRateUnit);
    // With a real video the same pity does win the rare prize, which uses the pity up.
    earn(VideoReward::TreasureBox);
    EXPECT_EQ(player.rarAddProp, 0);
}

TEST_F(Video, TheRollSpinsOnlyAfterAWholeVideoAndHearsOfEveryFailure) {
    const auto& spins = NotificationLog::of(NotificationIDs::ID_RollReward);
    const auto& failures = NotificationLog::of(NotificationIDs::ID_RollShiBai);
    advManager::playVoide(VideoReward::FreeChest);
    EXPECT_THAT(failures, IsEmpty()) << "the game's own advert stands in";
    for (const int otherKind : {VideoReward::Stamina, VideoReward::Revive, VideoReward::ShopOffer}) {
        advManager::playVoide(otherKind);
        EXPECT_THAT(failures, IsEmpty()) << "kind " << otherKind << " only shows its toast";
    }
    // From here the failures add up: none loaded makes one, a failed show two, and a video left
    // early three. The whole video at the end leaves them at three and brings the one spin.
    advManager::playVoide(VideoReward::LuckyRoll);
    EXPECT_THAT(failures, SizeIs(1)) << "none is loaded";

    adverts().failsToShow = true;
    play(VideoReward::LuckyRoll);
    waitForTheEnd();
    EXPECT_THAT(failures, SizeIs(2));

    adverts().failsToShow = false;
    play(VideoReward::LuckyRoll);
    leave();
    waitForTheEnd();
    EXPECT_THAT(failures, SizeIs(3));
    EXPECT_THAT(spins, IsEmpty());

    play(VideoReward::LuckyRoll);
    waitForTheEnd();
    EXPECT_THAT(failures, SizeIs(3));
    EXPECT_THAT(spins, SizeIs(1));
}

TEST_F(Video, BoostsAddUpAndOnlyTheFifthEarnsAChest) {
    // A boost that ended long ago must not shorten the new one: the first counts from now, and
    // each later one is added to the end of the one before. No frame is stepped, so the time stays
    // the same throughout the loop.
    player.adv_end = GlobalFunction::nowTime() - 1000;
    for (int count = 1; count <= 6; ++count) {
        earn(VideoReward::PlaceBoost);
        EXPECT_EQ(player.adv_end, GlobalFunction::nowTime() + count * boostSeconds());
        EXPECT_EQ(player.adv_awdCount, count < 5 ? 0 : 1);
    }
}

}  // namespace
}  // namespace GameWorld
