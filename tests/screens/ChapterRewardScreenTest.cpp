#include <gmock/gmock.h>

#include "data/config/ChapterCfg.h"
#include "data/player/PlayerData.h"
#include "meta/ChapterManager.h"
#include "meta/NewGuideManager.h"
#include "screens/lobby/DChapterMapPanel.h"
#include "screens/lobby/DChapterRewardPanel.h"
#include "screens/progression/DItemGetPanel.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/ChapterScreens.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"
#include "support/game/Player.h"

namespace GameWorld {
namespace {

constexpr const char* kScreen = DChapterRewardPanel::NAME;
// The pages of a box button and of a chapter's row.
constexpr int kShort = 0, kClaimable = 1, kClaimed = 2, kLocked = 3;
constexpr int kRowOpen = 0, kRowLocked = 1, kRowDone = 2;

std::string boxPath(int chapter, int box) {
    static const char* const names[] = {"n7", "n8", "n9", "n10"};
    return "rewardlist/" + std::to_string(chapter - 1) + "/" + names[box - 1];
}

int boxPage(int chapter, int box) {
    return support::pageOf(kScreen, boxPath(chapter, box));
}

int boxGold(int chapter, int box) {
    return ChapterManager::getChapterStarAwd(chapter, box)->awd[1][2];
}

DChapterRewardPanel& screen() {
    return *PanelMgr::GetPanel<DChapterRewardPanel>();
}

// Ten stars in chapter 1: its first two chests are due.
support::GameDriver playerWithStars() {
    return support::GameDriver({}, [](PlayerData& player) {
        support::returningPlayer(1004)(player);
        player.chapterStar = {{3, 3, 3, 1}};
    });
}

void openFromTheLobby(support::GameDriver& game) {
    game.tap("DFightEnter", "ChapterReward");
    ASSERT_TRUE(support::waitForPanel(game, kScreen));
    game.stepSeconds(0.5f);
}

void claim(support::GameDriver& game, int chapter, int box) {
    game.tap(kScreen, boxPath(chapter, box));
    support::closeRewards(game);
}

TEST(ChapterRewardScreen, ChestsArePaidOnceTheirStarsAreWonAndOnlyOnceAlsoAfterARestart) {
    support::inOwnProcess([] {
        support::GameDriver game = playerWithStars();
        support::waitForLobby(game);
        EXPECT_EQ(support::pageOf("DFightEnter", "ChapterReward", "status"), 1) << "a chest is due";
        openFromTheLobby(game);
        EXPECT_EQ(support::childOf(kScreen, "rewardlist/0/n6").as<ui::ProgressBar>().value(), 10);
        EXPECT_EQ((std::vector{boxPage(1, 1), boxPage(1, 2), boxPage(1, 3), boxPage(1, 4)}),
                  (std::vector{kClaimable, kClaimable, kShort, kShort}));
        EXPECT_EQ(support::pageOf(kScreen, "rewardlist/1"), kRowLocked);
        EXPECT_EQ(boxPage(2, 1), kLocked);

        claim(game, 1, 1);
        EXPECT_EQ(game.player().Money, boxGold(1, 1));
        EXPECT_EQ(boxPage(1, 1), kClaimed);
        EXPECT_EQ(support::pageOf("DFightEnter", "ChapterReward", "status"), 1) << "the second is still due";
        claim(game, 1, 2);
        EXPECT_EQ(boxPage(1, 2), kClaimed);
        EXPECT_EQ(support::pageOf("DFightEnter", "ChapterReward", "status"), 0);

        // A claimed chest only shows what it held.
        const int gems = game.player().Diamonds;
        game.tap(kScreen, boxPath(1, 1));
        game.stepSeconds(0.5f);
        EXPECT_TRUE(screen().open);
        EXPECT_FALSE(PanelMgr::IsShow(DItemGetPanel::NAME));
        EXPECT_EQ(game.player().Diamonds, gems);
    });

    support::GameDriver game;
    support::waitForLobby(game);
    EXPECT_EQ(support::pageOf("DFightEnter", "ChapterReward", "status"), 0);
    openFromTheLobby(game);
    EXPECT_EQ(boxPage(1, 1), kClaimed);
    EXPECT_EQ(boxPage(1, 2), kClaimed);
    const int gold = game.player().Money;
    game.tap(kScreen, boxPath(1, 1));
    game.stepSeconds(0.5f);
    EXPECT_FALSE(PanelMgr::IsShow(DItemGetPanel::NAME));
    EXPECT_EQ(game.player().Money, gold);
}

TEST(ChapterRewardScreen, TheLastChestClaimedMarksTheRowDone) {
    support::GameDriver game({}, [](PlayerData& player) {
        support::returningPlayer(1012)(player);
        player.chapterStar = {std::vector<int>(12, 3)};
        for (const int box : {1, 2, 3}) player.ChapterStarAwd[1][box] = true;
    });
    support::waitForLobby(game);
    openFromTheLobby(game);
    EXPECT_EQ(support::pageOf(kScreen, "rewardlist/0"), kRowOpen);
    claim(game, 1, 4);
    EXPECT_EQ(support::pageOf(kScreen, "rewardlist/0"), kRowDone);
    EXPECT_EQ(boxPage(1, 4), kClaimed);
}

// Every count of a chapter's stars is out of all that its stages give, which its last chest takes fewer than; each
// chest stands on the bar where its stars are.
TEST(ChapterRewardScreen, AClearedChapterCountsItsWholeStarsEverywhere) {
    support::GameDriver game({}, [](PlayerData& player) {
        support::returningPlayer(1012)(player);
        // Every star: three a stage, but one on the bonus stage, which has one goal.
        player.chapterStar = {std::vector<int>(12, 3)};
        player.chapterStar[0][1] = 1;
        for (const int box : {1, 2, 3, 4}) player.ChapterStarAwd[1][box] = true;
    });
    support::waitForLobby(game);
    EXPECT_EQ(support::childOf("DFightEnter", "ChapterReward").text(), "34/34");
    support::openPanel(game, DChapterMapPanel::NAME);
    EXPECT_EQ(support::childOf(DChapterMapPanel::NAME, "map/chapter1/startxt").text(), "34/34");
    PanelMgr::hide(DChapterMapPanel::NAME);

    openFromTheLobby(game);
    const auto& bar = support::childOf(kScreen, "rewardlist/0/n6").as<ui::ProgressBar>();
    EXPECT_EQ(bar.max(), 34);
    EXPECT_EQ(bar.value(), 34);
    const ui::Object& last = support::childOf(kScreen, boxPath(1, 4));
    EXPECT_NEAR(last.x() + last.width() / 2, bar.x() + bar.width() * 30 / 34, 1);
}

TEST(ChapterRewardScreen, ThePopupTogglesByTheBoxsPlaceAndPointsAtTheBox) {
    support::GameDriver game = playerWithStars();
    support::waitForLobby(game);
    openFromTheLobby(game);

    game.tap(kScreen, boxPath(1, 3));
    game.stepSeconds(0.5f);
    ASSERT_TRUE(screen().open);
    EXPECT_THAT(support::visibleTexts(kScreen), testing::Contains("Win 18 stars to open it:"));
    const ui::Object& popup = support::childOf(kScreen, "n20");
    const ui::Object& box = support::childOf(kScreen, boxPath(1, 3));
    const ui::Object& arrow = support::childOf(kScreen, "n20/n1");
    EXPECT_NEAR(arrow.rootBounds().center().x, box.rootBounds().center().x, 1);
    EXPECT_LE(popup.rootBounds().max().x, 1080);

    // The same box closes it; so does the same place in another chapter.
    game.tap(kScreen, boxPath(1, 3));
    game.stepSeconds(0.5f);
    EXPECT_FALSE(screen().open);
    game.tap(kScreen, boxPath(1, 3));
    game.stepSeconds(0.5f);
    game.tap(kScreen, boxPath(2, 3));
    game.stepSeconds(0.5f);
    EXPECT_FALSE(screen().open);

    // Near the right edge the popup moves in, and the arrow still points at the box.
    game.tap(kScreen, boxPath(1, 4));
    game.stepSeconds(0.5f);
    const ui::Object& last = support::childOf(kScreen, boxPath(1, 4));
    EXPECT_NEAR(arrow.rootBounds().center().x, last.rootBounds().center().x, 1);
    EXPECT_LE(popup.rootBounds().max().x, 1080.5f);
    EXPECT_EQ(game.player().Money, 0) << "nothing is paid by looking";

    // Closing the screen closes the popup too.
    game.tap(kScreen, "m_close");
    game.stepSeconds(0.5f);
    openFromTheLobby(game);
    EXPECT_FALSE(screen().open);
    EXPECT_EQ(screen().select, 0);
    EXPECT_FALSE(popup.isShownOnStage() && popup.alpha() > 0);
}

/// Taps a chapter row's Go, which closes the screen whatever it then does.
void tapGo(support::GameDriver& game, int row) {
    game.tap(kScreen, "rewardlist/" + std::to_string(row) + "/n2");
    game.stepSeconds(0.5f);
    EXPECT_FALSE(PanelMgr::IsShow(kScreen));
}

TEST(ChapterRewardScreen, TheGoButtonSwitchesTheMapOnlyToAnotherChapter) {
    support::GameDriver game({}, [](PlayerData& player) {
        support::returningPlayer(2001)(player);
        player.chapterStar = {std::vector<int>(12, 3), {3}};
        player.chapter_select = 2;
    });
    support::waitForLobby(game);
    openFromTheLobby(game);
    tapGo(game, 1);
    EXPECT_EQ(game.player().chapter_select, 2);

    openFromTheLobby(game);
    tapGo(game, 0);
    EXPECT_TRUE(game.stepUntil([&] { return game.player().chapter_select == 1; }, 10));
}

TEST(ChapterRewardScreen, GoOnALockedChapterSaysWhyTheMapStays) {
    support::GameDriver game({}, support::returningPlayer(1004));
    support::waitForLobby(game);
    openFromTheLobby(game);
    tapGo(game, 1);
    EXPECT_EQ(game.player().chapter_select, 1);
    EXPECT_THAT(support::visibleTexts("DTipCenter"), testing::Contains("Clear chapter 1 first!"));
}

// The first chest of the game is shown by the guide: its button in the lobby, then the chest itself.
TEST(ChapterRewardScreen, TheStarChestGuideLeadsToTheFirstChestAndEndsWithItsClaim) {
    support::GameDriver game({}, [](PlayerData& player) {
        support::returningPlayer(1003, {NewGuideManager::Type_StarBox, NewGuideManager::Type_Equip_Hat})(player);
        player.chapterStar = {{1, 1, 1}};
        player._coll = 2;  // no piece of the gun collection due, which would come first
    });
    support::waitForLobby(game);
    // Guides are looked for whenever a screen closes.
    support::openPanel(game, "DSettingMainPanel");
    PanelMgr::hide("DSettingMainPanel");
    ASSERT_TRUE(game.stepUntil([] { return NewGuideManager::CurGuideType == NewGuideManager::Type_StarBox; }, 3));
    ASSERT_TRUE(support::waitForPanel(game, "DGuideNewPanel1"));
    game.stepSeconds(1);

    // Where the finger points is what the player taps.
    const auto tapTheFinger = [&] {
        const auto tip = support::Player::fingerTip();
        ASSERT_TRUE(tip) << "the finger is not shown";
        game.tap(*tip);
    };
    ASSERT_NO_FATAL_FAILURE(tapTheFinger());
    ASSERT_TRUE(support::waitForPanel(game, kScreen));
    game.stepSeconds(1);
    const ui::Object& chest = support::childOf(kScreen, boxPath(1, 1));
    const auto tip = support::Player::fingerTip();
    ASSERT_TRUE(tip);
    game.savePicture("star-chest-guide");
    const Vec2 onChest = chest.fromScreen(*tip);
    EXPECT_TRUE((Rect{0, 0, chest.size().x, chest.size().y}.contains(onChest)))
        << "the finger points at the first chest";
    ASSERT_NO_FATAL_FAILURE(tapTheFinger());
    ASSERT_TRUE(support::waitForPanel(game, DItemGetPanel::NAME));
    EXPECT_EQ(game.player().Money, boxGold(1, 1));
    EXPECT_TRUE(game.player().guides[uint8_t(NewGuideManager::Type_StarBox)]);
}

// The guide shows a chest that opens: a player who opened one already knows the way, and nothing points at a chest
// that only says how many stars it still needs.
TEST(ChapterRewardScreen, TheStarChestGuideComesOnlyForAChestThatOpens) {
    struct Case {
        const char* what;
        std::vector<int> stars;
        bool firstOpened;
        bool starts;
        bool recordedDone;
    };
    for (const Case& c : {Case{"the first chest due", {1, 1, 1}, false, true, false},
                          Case{"no chest due yet", {1, 1}, false, false, false},
                          // Last: the record that it saves is the next case's.
                          Case{"the first chest opened, the next short", {3, 3, 2}, true, false, true}}) {
        SCOPED_TRACE(c.what);
        support::inOwnProcess([&] {
            support::GameDriver game({}, [&](PlayerData& player) {
                support::returningPlayer(1003,
                                         {NewGuideManager::Type_StarBox, NewGuideManager::Type_Equip_Hat})(player);
                player.chapterStar = {c.stars};
                if (c.firstOpened) player.ChapterStarAwd[1][1] = true;
                player._coll = 2;
            });
            support::waitForLobby(game);
            support::openPanel(game, "DSettingMainPanel");
            PanelMgr::hide("DSettingMainPanel");
            EXPECT_EQ(game.stepUntil([] { return NewGuideManager::CurGuideType == NewGuideManager::Type_StarBox; }, 2),
                      c.starts);
            EXPECT_EQ(game.player().guides.contains(uint8_t(NewGuideManager::Type_StarBox)), c.recordedDone);
        });
    }
}

}  // namespace
}  // namespace GameWorld
