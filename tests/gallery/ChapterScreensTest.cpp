#include <gmock/gmock.h>

#include "frame/scenes/GameWorld.h"
#include "support/Screens.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

// A player some way into the first chapter, who has claimed a few things.
class ChapterScreens : public testing::Test {
protected:
    void photograph(const std::string& panel, const std::string& picture) {
        game.stepSeconds(1);
        game.savePicture(picture);
        EXPECT_THAT(support::layoutFaults(panel), testing::IsEmpty());
    }

    support::GameDriver game{{}, [](PlayerData& player) {
                                 player.comguide = true;
                                 player.chapter = 1005;
                                 player.chapterStar = {{3, 3, 2, 3, 1}};
                                 player.signinDay = 2;
                                 player.signinTime = 1;
                                 player.ChapterStarAwd[1][1] = true;
                             }};
};

TEST_F(ChapterScreens, TheLobbysButtonsForThem) {
    support::waitForLobby(game);
    photograph("DFightEnter", "lobby-chapter-buttons");
}

TEST_F(ChapterScreens, TheSignIn) {
    support::waitForLobby(game);
    support::openPanel(game, "DSigninpanel");
    photograph("DSigninpanel", "signin");
}

TEST_F(ChapterScreens, TheStarChestsAndABoxsContents) {
    support::waitForLobby(game);
    support::openPanel(game, "DChapterRewardPanel", 1);
    photograph("DChapterRewardPanel", "chapter-reward");
    game.tap("DChapterRewardPanel", "rewardlist/0/n9");
    photograph("DChapterRewardPanel", "chapter-reward-popup");
}

TEST_F(ChapterScreens, TheGifts) {
    support::waitForLobby(game);
    support::openPanel(game, "DChapterGiftPanel");
    photograph("DChapterGiftPanel", "chapter-gift-daily");
    game.tap("DChapterGiftPanel", "n0/n6/1");
    photograph("DChapterGiftPanel", "chapter-gift-weekly");
}

TEST_F(ChapterScreens, TheMapOfChapters) {
    support::waitForLobby(game);
    support::openPanel(game, "DChapterMapPanel");
    photograph("DChapterMapPanel", "chapter-map");
}

TEST_F(ChapterScreens, TheMapWithTheSecondChapterJustOpen) {
    support::waitForLobby(game);
    game.player().chapter = 2001;
    game.player().chapterStar = {std::vector<int>(12, 3), {}};
    support::openPanel(game, "DChapterMapPanel");
    support::childOf("DChapterMapPanel", "map").as<ui::Component>().scrollPane().setPercentY(0);
    photograph("DChapterMapPanel", "chapter-map-new");
}

TEST_F(ChapterScreens, ANewChapter) {
    support::waitForLobby(game);
    support::openPanel(game, "DChapterNew", 2);
    photograph("DChapterNew", "chapter-new");
}

TEST_F(ChapterScreens, TheChapterCarousel) {
    support::waitForLobby(game);
    support::openPanel(game, "DFightChapChoose");
    photograph("DFightChapChoose", "chapter-choose");
    const platform::Vec2 middle = support::touchPointOf(support::childOf("DFightChapChoose", "ChapList/2"));
    game.drag(middle, middle - platform::Vec2(200, 0));
    photograph("DFightChapChoose", "chapter-choose-locked");
}

TEST_F(ChapterScreens, TheRoadRewards) {
    support::waitForLobby(game);
    support::openPanel(game, "DFightChapReward");
    photograph("DFightChapReward", "chapter-milestones");
    game.tap("DFightChapReward", "GetBtn");
    game.stepSeconds(1.5f);
    game.tap("DItemGetPanel", "m_close2");
    photograph("DFightChapReward", "chapter-milestones-next");
}

}  // namespace
}  // namespace GameWorld
