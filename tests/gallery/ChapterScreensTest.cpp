/*
 * Photographs the lobby's chapter screens for a player part-way through the first chapter. Each
 * test waits for the lobby, opens a panel by name and takes its picture, and some then tap or drag
 * to picture a second state. The tests make no checks of their own on what the pictures show.
 */
#include <gmock/gmock.h>

#include "data/player/Ids.h"
#include "frame/scenes/GameWorld.h"
#include "support/Screens.h"
#include "support/game/Gallery.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

// A player some way into the first chapter, who has claimed a few things.
class ChapterScreens : public testing::Test {
protected:
    // The player's record is filled in by the callback given to the driver, so each test starts
    // from the same progress.
    support::GameDriver game{{}, [](PlayerData& player) {
                                 player.comguide = true;
                                 player.chapter = stageKey(1, 5);
                                 // One row per chapter and one number per stage: five stages with
                                 // 3 + 3 + 2 + 3 + 1 = 12 stars.
                                 player.chapterStar = {{3, 3, 2, 3, 1}};
                                 player.signinDay = 2;
                                 player.signinTime = 1;
                                 player.ChapterStarAwd[1][1] = true;
                             }};
    support::Photographer camera{game};
};

TEST_F(ChapterScreens, TheLobbysButtonsForThem) {
    support::waitForLobby(game);
    camera.photograph("lobby-chapter-buttons", {"DFightEnter"});
}

TEST_F(ChapterScreens, TheSignIn) {
    support::waitForLobby(game);
    support::openPanel(game, "DSigninpanel");
    camera.photograph("signin", {"DSigninpanel"});
}

TEST_F(ChapterScreens, TheStarChestsAndABoxsContents) {
    support::waitForLobby(game);
    support::openPanel(game, "DChapterRewardPanel", 1);
    camera.photograph("chapter-reward", {"DChapterRewardPanel"});
    // The path walks down from the panel through the list's first entry to the child to tap.
    game.tap("DChapterRewardPanel", "rewardlist/0/n9");
    camera.photograph("chapter-reward-popup", {"DChapterRewardPanel"});
}

TEST_F(ChapterScreens, TheGifts) {
    support::waitForLobby(game);
    support::openPanel(game, "DChapterGiftPanel");
    camera.photograph("chapter-gift-daily", {"DChapterGiftPanel"});
    game.tap("DChapterGiftPanel", "n0/n6/1");
    camera.photograph("chapter-gift-weekly", {"DChapterGiftPanel"});
}

TEST_F(ChapterScreens, TheMapOfChapters) {
    support::waitForLobby(game);
    support::openPanel(game, "DChapterMapPanel");
    camera.photograph("chapter-map", {"DChapterMapPanel"});
}

TEST_F(ChapterScreens, TheMapWithTheSecondChapterJustOpen) {
    support::waitForLobby(game);
    // The record changes after the lobby is up but before the panel opens, so the lobby itself
    // started from the fixture's progress.
    game.player().chapter = stageKey(2, 1);
    // Twelve stages at three stars make 36 for the first chapter, and the empty row stands for a
    // second chapter with no stage cleared.
    game.player().chapterStar = {std::vector<int>(12, 3), {}};
    support::openPanel(game, "DChapterMapPanel");
    // Sets the scroll position outright, so the picture does not depend on where the panel left
    // it.
    support::childOf("DChapterMapPanel", "map").as<ui::Component>().scrollPane().setPercentY(0);
    camera.photograph("chapter-map-new", {"DChapterMapPanel"});
}

TEST_F(ChapterScreens, ANewChapter) {
    support::waitForLobby(game);
    support::openPanel(game, "DChapterNew", 2);
    camera.photograph("chapter-new", {"DChapterNew"});
}

TEST_F(ChapterScreens, TheChapterCarousel) {
    support::waitForLobby(game);
    support::openPanel(game, "DFightChapChoose");
    camera.photograph("chapter-choose", {"DFightChapChoose"});
    // The drag starts on the entry with index 2, the third, and goes 200 to the left to bring on
    // what follows it.
    const platform::Vec2 middle = support::touchPointOf(support::childOf("DFightChapChoose", "ChapList/2"));
    game.drag(middle, middle - platform::Vec2(200, 0));
    camera.photograph("chapter-choose-locked", {"DFightChapChoose"});
}

TEST_F(ChapterScreens, TheRoadRewards) {
    support::waitForLobby(game);
    support::openPanel(game, "DFightChapReward");
    camera.photograph("chapter-milestones", {"DFightChapReward"});
    game.tap("DFightChapReward", "GetBtn");
    // Gives the reward panel time to come up before its close button is tapped; it has to go
    // before the milestones are pictured again.
    game.stepSeconds(1.5f);
    game.tap("DItemGetPanel", "m_close2");
    camera.photograph("chapter-milestones-next", {"DFightChapReward"});
}

}  // namespace
}  // namespace GameWorld
