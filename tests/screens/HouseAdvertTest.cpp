#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PlaceCfg.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/ChapterManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "meta/ShopManager.h"
#include "meta/advManager.h"
#include "platform/host/Screen.h"
#include "platform/services/AdvertCard.h"
#include "platform/services/Adverts.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DChapterGiftPanel.h"
#include "screens/lobby/DMainAdPanel.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/lobby/DShopPanel.h"
#include "services/MobileAdsManager.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "support/game/GameDriver.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr const char* kAdvert = "DMainAdPanel";
constexpr const char* kConfirm = "DMainAdMsgPanel";
constexpr const char* kChestScreen = "DBusinessBuyBoxPanel";

bool shows(const char* panel) {
    const Handle<BasePanel> screen = PanelMgr::GetPanel(panel);
    return screen && screen->isShowing() && screen->isReady();
}

std::string closeText() {
    return support::childOf(kAdvert, "n6/title").text();
}

int closePage() {
    return support::childOf(kAdvert, "n6").as<ui::Component>().controller("c1").page();
}

/// A returning player whose treasure chest is free, with no video to be had: the chest's button plays the house
/// advert instead.
class HouseAdvert : public testing::Test {
protected:
    void SetUp() override {
        platform::adverts().failsToLoad = true;
        ASSERT_TRUE(game.stepUntil([] { return shows("DMainTopPanel") && shows(DMainPanel::NAME); }, 10));
        GameWorld::Instance().destroyLoading();
        player._shopBoxTime.at(0) = GlobalFunction::nowTime() - 1;
    }

    /// The countdown of every advert page.
    void setCountdown(int seconds) {
        for (auto& row : GlobalConfigManager::PlaceCfg2()->privateAdv.edit()) row.time = seconds;
    }
    void openAdvert() {
        game.tap(DMainPanel::NAME, "m_btns/n14");
        ASSERT_TRUE(game.stepUntil([] { return shows(DShopPanel::NAME); }, 5));
        game.stepSeconds(1);
        game.tap(DShopPanel::NAME, "_scroll/Goods/n6/BuyBtn0");
        ASSERT_TRUE(game.stepUntil([] { return shows(kAdvert); }, 2));
        ASSERT_FALSE(MobileAdsManager::IsLoaded());
    }
    /// Taps its close button, as a finger would. Answers whether the advert went away.
    bool tapClose() {
        game.tap(kAdvert, "n6");
        game.step();
        return !shows(kAdvert);
    }
    bool chestWasOpened() const { return ShopManager::getPrizeTime(0) > 0; }

    support::GameDriver game{{}, [](PlayerData& player) { player.comguide = true; }};
    PlayerData& player = game.player();
};

TEST_F(HouseAdvert, CountsDownOpensItsCloseAfterThreeSecondsAndPaysOnceAtTheEnd) {
    setCountdown(5);
    openAdvert();
    std::vector<std::string> seen{closeText()};
    EXPECT_EQ(closePage(), 0);
    EXPECT_FALSE(tapClose()) << "a close before three seconds is ignored";
    EXPECT_FALSE(shows(kConfirm));
    for (int tick = 2; tick <= 6; ++tick) {
        game.stepSeconds(1);
        seen.push_back(closeText());
        // Closable from the fourth second, but done only when the count is over.
        EXPECT_EQ(closePage(), tick == 6 ? 2 : tick >= 4 ? 1 : 0) << "tick " << tick;
    }
    EXPECT_THAT(seen, testing::ElementsAre("Reward in 5 s", "Reward in 4 s", "Reward in 3 s", "Reward in 2 s",
                                           "Reward in 1 s", "Get reward!"));
    EXPECT_FALSE(chestWasOpened());

    EXPECT_TRUE(tapClose());
    EXPECT_FALSE(shows(kConfirm));
    EXPECT_TRUE(chestWasOpened());
    EXPECT_TRUE(game.stepUntil([] { return shows(kChestScreen); }, 2)) << "the chest opens as after a video";
    EXPECT_EQ(advManager::_type, VideoReward::None) << "paid once";
}

TEST_F(HouseAdvert, AnEarlyCloseAsksAndStayingGoesOnWhileLeavingPaysNothing) {
    setCountdown(8);
    openAdvert();
    game.stepSeconds(3.5f);
    ASSERT_EQ(closeText(), "Reward in 5 s");
    EXPECT_FALSE(tapClose());
    ASSERT_TRUE(game.stepUntil([] { return shows(kConfirm); }, 2));
    game.stepSeconds(3);
    EXPECT_EQ(closeText(), "Reward in 5 s") << "the countdown waits while it asks";

    game.tap(kConfirm, "n5");
    game.step();
    EXPECT_FALSE(shows(kConfirm));
    EXPECT_EQ(closeText(), "Reward in 4 s") << "staying ticks once at once";
    game.stepSeconds(1);
    EXPECT_EQ(closeText(), "Reward in 3 s");

    EXPECT_FALSE(tapClose());
    ASSERT_TRUE(game.stepUntil([] { return shows(kConfirm); }, 2));
    game.tap(kConfirm, "n4");
    game.step();
    EXPECT_FALSE(shows(kConfirm));
    EXPECT_FALSE(shows(kAdvert));
    game.stepSeconds(2);
    EXPECT_FALSE(chestWasOpened());
    EXPECT_FALSE(shows(kChestScreen));
}

TEST_F(HouseAdvert, TheBackKeyOnTheQuestionStays) {
    setCountdown(8);
    openAdvert();
    game.stepSeconds(3.5f);
    game.back();
    ASSERT_TRUE(game.stepUntil([] { return shows(kConfirm); }, 2));
    game.stepSeconds(0.5f);
    game.back();
    game.step();
    EXPECT_FALSE(shows(kConfirm));
    EXPECT_TRUE(shows(kAdvert));
}

// A countdown shorter than the wait for the close button used to leave the advert with no way out.
TEST_F(HouseAdvert, ACountdownShorterThanThreeSecondsStillLetsItBeClosedAndPaid) {
    setCountdown(1);
    openAdvert();
    game.stepSeconds(1.5f);
    ASSERT_EQ(closeText(), "Get reward!");
    EXPECT_EQ(closePage(), 2);
    game.stepSeconds(5);
    EXPECT_TRUE(tapClose());
    EXPECT_TRUE(chestWasOpened());
}

// In the second after the countdown reaches 0 the reward is not due yet, and a close used to drop it unasked.
TEST_F(HouseAdvert, ACloseInTheLastSecondBeforeTheRewardIsDueAsks) {
    setCountdown(4);
    openAdvert();
    game.stepSeconds(3.5f);
    ASSERT_EQ(closeText(), "Reward in 1 s");
    EXPECT_FALSE(tapClose());
    EXPECT_TRUE(game.stepUntil([] { return shows(kConfirm); }, 2));
    EXPECT_FALSE(chestWasOpened());
    game.tap(kConfirm, "n5");
    game.step();
    EXPECT_EQ(closeText(), "Get reward!");
    EXPECT_TRUE(tapClose());
    EXPECT_TRUE(chestWasOpened());
}

// A player sees one advert, whichever reward a video pays for and whether a video or the house advert plays: the
// video wears the house advert's card, its wall, brand, countdown and lines.
TEST_F(HouseAdvert, AndEveryRewardedVideoWearOneCard) {
    setCountdown(5);
    openAdvert();
    game.stepSeconds(3.5f);
    const support::Screenshot house = game.picture();
    EXPECT_FALSE(tapClose());
    ASSERT_TRUE(game.stepUntil([] { return shows(kConfirm); }, 2));
    game.tap(kConfirm, "n4");
    game.step();

    platform::adverts().failsToLoad = false;
    constexpr int kKinds[] = {VideoReward::PlaceBoost,      VideoReward::Stamina,        VideoReward::FreeChest,
                              VideoReward::Revive,          VideoReward::Supply,         VideoReward::HangIncome,
                              VideoReward::ShopOffer,       VideoReward::AirDrop,        VideoReward::TreasureBox,
                              VideoReward::MultipliedWin,   VideoReward::VariationFruit, VideoReward::LuckyRoll,
                              advManager::GIFT_DIRECT + 101};
    for (const int kind : kKinds) {
        if (!MobileAdsManager::rewardedAd) MobileAdsManager::loadRewarded();
        ASSERT_TRUE(game.stepUntil(&MobileAdsManager::IsLoaded, 2)) << kind;
        ASSERT_TRUE(advManager::playVoide(kind)) << kind;
        game.stepSeconds(3.5f);
        ASSERT_TRUE(platform::adverts().isShowing()) << kind;
        EXPECT_LT(game.picture().differenceFrom(house), 0.4f) << kind;
        // Left before its end, so that nothing is paid.
        game.tap(platform::AdvertCard::closeButtonCenter());
        game.tap(platform::AdvertCard::leaveButtonCenter());
        EXPECT_FALSE(platform::adverts().isShowing()) << kind;
    }
}

// On a window taller than the design the shop and its lines keep to the middle: the band left under the page dots is
// not much wider than the one between the close button and the pages.
TEST_F(HouseAdvert, LeavesNoEmptyBandUnderItsPagesAtAnyShape) {
    setCountdown(30);
    openAdvert();
    for (const platform::PixelSize shape : {platform::PixelSize{540, 960}, {540, 1170}, {768, 1024}}) {
        platform::screen().setNativeResolution(shape);
        game.stepSeconds(0.5f);
        const Rect window = ui::root().rootBounds();
        const Rect close = support::childOf(kAdvert, "n6").rootBounds();
        const Rect pages = support::childOf(kAdvert, "n14").rootBounds();
        const Rect dot = support::childOf(kAdvert, "n16").rootBounds();
        const float above = pages.y - close.max().y;
        const float below = window.max().y - dot.max().y;
        EXPECT_LE(below, above + 0.1f * window.height) << shape.width << "x" << shape.height;
    }
}

TEST_F(HouseAdvert, ItsPagesTurnByThemselvesAndNameTheSkinInView) {
    setCountdown(30);
    openAdvert();
    const auto& adverts = GlobalConfigManager::PlaceCfg2()->privateAdv;
    const int wait = GlobalConfigManager::PlaceCfg2()->advTime + 1;
    const auto selected = [] {
        std::vector<bool> dots;
        for (const char* dot : {"n16", "n17", "n18"}) {
            dots.push_back(support::childOf(kAdvert, dot).as<ui::Button>().isSelected());
        }
        return dots;
    };
    EXPECT_THAT(selected(), testing::ElementsAre(true, false, false));
    EXPECT_EQ(support::childOf(kAdvert, "n4/n4").text(), GlobalConfigManager::getContent(adverts[1].test));
    game.stepSeconds(static_cast<float>(wait) + 1.5f);
    EXPECT_THAT(selected(), testing::ElementsAre(false, true, false));
    EXPECT_EQ(support::childOf(kAdvert, "n4/n4").text(), GlobalConfigManager::getContent(adverts[2].test));
}

TEST_F(HouseAdvert, StayingAlsoTicksThePageTurnAtOnce) {
    setCountdown(30);
    openAdvert();
    const int wait = GlobalConfigManager::PlaceCfg2()->advTime;
    ASSERT_GE(wait, 3);
    const auto secondDotSelected = [] { return support::childOf(kAdvert, "n17").as<ui::Button>().isSelected(); };
    // Three of the wait's ticks go by, then the question stops the clock.
    game.stepSeconds(3.5f);
    EXPECT_FALSE(tapClose());
    ASSERT_TRUE(game.stepUntil([] { return shows(kConfirm); }, 2));
    game.tap(kConfirm, "n5");
    game.step();
    // The tick at once leaves wait - 4 ticks; the turn comes on the tick after them.
    // The page scrolls for most of a second after the turn.
    game.stepSeconds(static_cast<float>(wait - 3) + 1.3f);
    EXPECT_TRUE(secondDotSelected());
}

TEST_F(HouseAdvert, ItsGiftButtonOpensTheWeeklyGiftsUntilTheFirstPacksFirstLevelIsTaken) {
    setCountdown(30);
    openAdvert();
    ASSERT_TRUE(support::childOf(kAdvert, "m_first").isVisible());
    game.tap(kAdvert, "m_first");
    ASSERT_TRUE(game.stepUntil([] { return shows(DChapterGiftPanel::NAME); }, 2));
    EXPECT_EQ(DChapterGiftPanel::curType, 3);
    PanelMgr::hide(DChapterGiftPanel::NAME);
    game.step();

    player.firstAward[1] = true;
    PanelMgr::GetPanel<DMainAdPanel>()->OnOpenFristPanel();
    game.step();
    EXPECT_FALSE(shows(DChapterGiftPanel::NAME)) << "its first level is taken";
    EXPECT_FALSE(support::childOf(kAdvert, "m_first").isVisible());
    PanelMgr::hide(kAdvert);
    advManager::playVoide(VideoReward::FreeChest);
    ASSERT_TRUE(game.stepUntil([] { return shows(kAdvert); }, 2));
    EXPECT_FALSE(support::childOf(kAdvert, "m_first").isVisible());
}

// New players meet the house advert first at the bonus stage 1-2, whose multiplied claim wants a video before videos
// are loaded at all.
TEST(HouseAdvertInAFight, TheBonusVictorysMultipliedClaimIsPaidAfterTheAdvert) {
    // The screen loads a video as it opens; one that cannot load leaves the house advert to stand in.
    platform::adverts().failsToLoad = true;
    support::FightStart fight{{}, [](PlayerData& player) {
                                  player.chapterStar = {{3}};
                                  player.chapter = kStagesPerChapter + 1;
                              }};
    GameWorld::Instance().destroyLoading();
    FightManager::enter(1, 2, 1);
    ASSERT_TRUE(fight.stepUntil(support::FightStart::isInPlay, 60));
    auto& cond = const_cast<C_c_cfg_list_cond&>(*ChapterTaskManager::getTaskCond(1, 2));
    cond.main = IntRows{IntList{}};
    FightManager::reach();
    ASSERT_TRUE(fight.idleUntil([] { return shows("DFightSuccessPanel1"); }, 5));
    ASSERT_TRUE(fight.idleUntil([] { return support::childOf("DFightSuccessPanel1", "n52").isEnabled(); }, 5));

    const ChapterCfg::C_c_cfg_list& stage = *ChapterManager::getChapterLevel(1, 2);
    ASSERT_GT(stage.awdMultiply, 1);
    const int stageGold = stage.awd[1][2];
    const int gold = fight.player().Money;
    const int fightGold = DataManager::fight->TotalMoney;
    ASSERT_FALSE(MobileAdsManager::IsLoaded());
    fight.tap("DFightSuccessPanel1", "n52");
    ASSERT_TRUE(fight.idleUntil([] { return shows(kAdvert); }, 2));
    const int countdown = GlobalConfigManager::PlaceCfg2()->privateAdv[1].time;
    fight.stepSeconds(static_cast<float>(countdown) + 1.5f);
    EXPECT_EQ(fight.player().Money, gold) << "nothing before the advert is closed";
    fight.tap(kAdvert, "n6");
    fight.step();
    EXPECT_EQ(fight.player().Money, gold + stage.awdMultiply * (stageGold + fightGold));
    EXPECT_TRUE(fight.idleUntil([] { return shows("DItemGetPanel1"); }, 3)) << "the multiplied rewards are shown";
}

}  // namespace
}  // namespace GameWorld
