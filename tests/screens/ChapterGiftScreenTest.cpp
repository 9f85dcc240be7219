/*
 * Plays the lobby's gift screen as a player would, by taps on paths into its tree of objects, and
 * then reads back its texts, its controller pages and the player's data. The helpers turn a row or
 * a tab into such a path. Rows are sorted again after a gift is taken, so a row number holds only
 * until the next reward, and the tests wait for the slide to end before they use one. The first
 * test plays one session in a process of its own and then starts a second driver without a player
 * setup, so what that one finds is what the first one saved.
 */
#include <gmock/gmock.h>

#include "data/player/PlayerData.h"
#include "meta/DirectGiftManager.h"
#include "screens/lobby/DChapterGiftPanel.h"
#include "screens/lobby/DShopPanel.h"
#include "screens/progression/DItemGetPanel.h"
#include "services/MobileAdsManager.h"
#include "support/Process.h"
#include "support/game/ChapterScreens.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

using testing::Contains;

constexpr const char* kScreen = DChapterGiftPanel::NAME;
// The pages of the screen, of a level's button and of the level.
constexpr int kWithFirstPack = 1, kWeekly = 2, kWithoutFirstPack = 3;
constexpr int kVideo = 0, kPlain = 1, kSoldOut = 2;

// The slash is added only before a child: level(1) gives "n3/1", the row itself, and level(1,
// "n3") gives "n3/1/n3", its button.
std::string level(int row, std::string_view child = "") {
    return "n3/" + std::to_string(row) + (child.empty() ? "" : "/") + std::string(child);
}

std::string levelTitle(int row) {
    return support::childOf(kScreen, level(row, "n4")).text();
}

int screenPage() {
    return PanelMgr::GetPanel(kScreen)->content()->controller("c1").page();
}

bool isLobbyDotShown() {
    return support::childOf("DFightEnter", "m_libao/TipTag").isVisible();
}

// Tabs count from 0: the daily gifts, then the weekly ones.
bool isTabDotShown(int tab) {
    return support::childOf(kScreen, "n0/n6/" + std::to_string(tab) + "/n9").isVisible();
}

void openFromTheLobby(support::GameDriver& game) {
    game.tap("DFightEnter", "m_libao");
    ASSERT_TRUE(support::waitForPanel(game, kScreen));
    game.stepSeconds(0.5f);
}

// The row must hold a video with a take left. The video is loaded first, because the tap plays
// only one that is ready. A tap that starts nothing also leaves isPlaying false, so the callers
// check the diamonds afterwards.
void watch(support::GameDriver& game, int row) {
    MobileAdsManager::loadRewarded();
    ASSERT_TRUE(game.stepUntil(&MobileAdsManager::IsLoaded));
    game.tap(kScreen, level(row, "n3"));
    ASSERT_TRUE(game.stepUntil([] { return !MobileAdsManager::isPlaying; }, 30));
    support::closeRewards(game);
}

TEST(ChapterGiftScreen, GiftsArePaidOnceEachTheirDotsComeAndGoAndARestartPaysNoneAgain) {
    support::inOwnProcess([] {
        support::GameDriver game({}, support::returningPlayer(1002));
        support::waitForLobby(game);
        EXPECT_TRUE(isLobbyDotShown()) << "a video gift waits";
        openFromTheLobby(game);
        EXPECT_EQ(screenPage(), kWithFirstPack) << "the daily tab, which has the dot, below the first pack";
        EXPECT_THAT(support::visibleTexts(kScreen), Contains("Ends in 11h 59m"));
        EXPECT_EQ(levelTitle(0), "Matinee Gift") << "a video with takes left comes first";
        EXPECT_EQ(support::pageOf(kScreen, level(0, "n3")), kVideo);
        EXPECT_EQ(support::childOf(kScreen, "n12/n3/0/n3/n4").text(), "To the shop");

        watch(game, 0);
        // The player starts with no diamonds, so all 10 are the video's.
        EXPECT_EQ(game.player().Diamonds, 10);
        // The bought row slides out and the rows are sorted again.
        game.stepSeconds(1.5f);
        EXPECT_EQ(levelTitle(0), "Daily Hamper");
        EXPECT_EQ(levelTitle(1), "Matinee Gift");
        EXPECT_EQ(support::pageOf(kScreen, level(1, "n3")), kSoldOut);
        // This is a page of the row, not of its button, so the 1 here is not kPlain.
        EXPECT_EQ(support::pageOf(kScreen, level(1)), 1);
        EXPECT_THAT(support::visibleTexts(kScreen), Contains("Claimed")) << "a free gift was never sold";
        EXPECT_EQ(support::childOf(kScreen, "n12/n3/0/n3/n4").text(), "To the shop") << "a video gift is no pack";
        // The hamper on this tab can still be bought: the dot stands for videos alone.
        EXPECT_FALSE(isTabDotShown(0));
        EXPECT_TRUE(isTabDotShown(1)) << "the weekly videos still wait";

        // A pack grants the day's hamper, and with it the first pack's claim.
        const int gold = game.player().Money;
        // Row 0 is the hamper now that the used-up video has sunk to row 1.
        game.tap(kScreen, level(0, "n3"));
        support::closeRewards(game);
        EXPECT_EQ(game.player().Money, gold + 300);
        game.stepSeconds(1.5f);
        EXPECT_EQ(support::childOf(kScreen, "n12/n3/0/n3/n4").text(), "Claim");
        EXPECT_TRUE(support::childOf(kScreen, "n12/n3/0/n3/n10").isVisible());
        const int gems = game.player().Diamonds;
        game.tap(kScreen, "n12/n3/0/n3");
        EXPECT_FALSE(PanelMgr::IsShow(kScreen)) << "the first pack closes the screen";
        support::closeRewards(game);
        EXPECT_EQ(game.player().Diamonds, gems + 60);

        openFromTheLobby(game);
        // Once the first pack is claimed, the daily tab has page 3 instead of 1. The weekly tab
        // has page 2 before the claim as well as after it.
        EXPECT_EQ(screenPage(), kWithoutFirstPack);
        game.tap(kScreen, "n0/n6/1");
        game.stepSeconds(0.5f);
        EXPECT_EQ(screenPage(), kWeekly);
        EXPECT_THAT(support::visibleTexts(kScreen), Contains("Ends in 4d 11h"));
        watch(game, 0);
        game.stepSeconds(1.5f);
        // The weekly video has two takes, so after the first it is still in row 0.
        watch(game, 0);
        game.stepSeconds(1.5f);
        // The first pack's 60 and two weekly videos at 40 each: 140 more than before the claim.
        EXPECT_EQ(game.player().Diamonds, gems + 60 + 2 * 40);
        game.tap(kScreen, "n8/m_close");
        game.stepSeconds(0.5f);
        EXPECT_FALSE(isLobbyDotShown());
    });

    // The time is given in full because the gifts renew by the day and by the week: the checks
    // below need an hour at which neither has come round again.
    support::GameDriver game({.clock = {2024, 5, 15, 20, 0, 0}});
    support::waitForLobby(game);
    EXPECT_FALSE(isLobbyDotShown());
    openFromTheLobby(game);
    const int gems = game.player().Diamonds;
    EXPECT_EQ(levelTitle(0), "Matinee Gift") << "with none left of either, the table's order";
    game.tap(kScreen, level(0, "n3"));
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::visibleTexts("DTipCenter"), Contains("None left for now. Come back later!"));
    EXPECT_FALSE(MobileAdsManager::isPlaying);
    EXPECT_EQ(game.player().Diamonds, gems);
}

// A new player's lobby loads no video of its own; every screen that offers one loads it as it opens, so the first tap
// plays it rather than saying that none is ready.
TEST(ChapterGiftScreen, ANewPlayersFirstTapOnAVideoGiftPlaysIt) {
    support::GameDriver game({}, support::returningPlayer(1002));
    support::waitForLobby(game);
    ASSERT_FALSE(MobileAdsManager::rewardedAd) << "the lobby loads none before the first stages are won";
    openFromTheLobby(game);
    ASSERT_EQ(support::pageOf(kScreen, level(0, "n3")), kVideo);
    // Tapped directly, not through watch(), which would load a video itself and so hide whether
    // the screen did.
    game.tap(kScreen, level(0, "n3"));
    EXPECT_TRUE(MobileAdsManager::isPlaying);
    ASSERT_TRUE(game.stepUntil([] { return !MobileAdsManager::isPlaying; }, 30));
    EXPECT_FALSE(isTabDotShown(0)) << "its dot goes with the gift";
}

TEST(VideoOffers, EachScreenThatOffersAVideoLoadsOneAsItOpens) {
    for (const char* screen :
         {"DShopPanel", "DBuyPowerPanel", "DPlaceAdvPanel", "DPlaceIncomePanel", "DFightRollPanel"}) {
        SCOPED_TRACE(screen);
        // A process for each screen: rewardedAd is static, so a video loaded for one screen would
        // still be there for the next.
        support::inOwnProcess([screen] {
            support::GameDriver game({}, support::returningPlayer(1002));
            support::waitForLobby(game);
            ASSERT_FALSE(MobileAdsManager::rewardedAd);
            support::openPanel(game, screen);
            EXPECT_TRUE(game.stepUntil(&MobileAdsManager::IsLoaded, 1));
        });
    }
}

TEST(ChapterGiftScreen, OpenedForTheWeeklyGiftItShowsItsTabWhateverHasADot) {
    support::GameDriver game({}, support::returningPlayer(1002));
    support::waitForLobby(game);
    // The daily video has its dot too, and from the lobby this player would land on the daily tab.
    // The argument has to win over that.
    support::openPanel(game, kScreen, int{DirectGiftManager::Weekly});
    game.stepSeconds(0.5f);
    EXPECT_EQ(screenPage(), kWeekly);
    EXPECT_EQ(levelTitle(0), "Matinee Gift");
    EXPECT_EQ(levelTitle(1), "Weekly Hamper");
    EXPECT_EQ(support::pageOf(kScreen, level(1, "n3")), kPlain);
}

TEST(ChapterGiftScreen, BeforeAnyPackTheFirstPackLeadsToTheShopsGemSection) {
    support::GameDriver game({}, support::returningPlayer(1002));
    support::waitForLobby(game);
    openFromTheLobby(game);
    game.tap(kScreen, "n12/n3/0/n3");
    game.stepSeconds(0.5f);
    EXPECT_FALSE(PanelMgr::IsShow(kScreen));
    EXPECT_EQ(DShopPanel::_scrollType, 2);
    EXPECT_EQ(game.player().Diamonds, 0) << "nothing is claimed before a pack";
    EXPECT_FALSE(game.player().firstAward.contains(1));
}

}  // namespace
}  // namespace GameWorld
