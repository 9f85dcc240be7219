/*
 * Plays a new player's first two stages through touches inside one process, then opens a second
 * game on the record the first one left. Each stage goes through winTheStage, which plays until
 * the lobby map is back and notes in a Seen what appeared on the way. Between the stages
 * followTheFingerInto taps where the guide points until a fight starts. The helpers stop at their
 * first fatal failure, and the test wraps them so that it stops there too.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "platform/ui/Ui.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/Player.h"

namespace GameWorld {
namespace {

using Guide = NewGuideManager;
using support::FightStart;
using support::Player;
using support::tapIfThere;

constexpr int kFirstStage = stageKey(1, 1);
constexpr int kSecondStage = stageKey(1, 2);

// True while support::findWindow finds a window of this name; the conditions below ask again on
// each call, since windows come and go.
bool isShown(std::string_view window) {
    return bool(support::findWindow(window));
}

/// What the player saw of a stage.
struct Seen {
    // The flags are only ever switched on with |=, so something shown briefly still counts when
    // the stage is over.
    bool lessonDrag = false, lessonPraise = false, victory = false;
};

/// Plays the stage that is loading, by touches, through its victory, until the lobby shows the map again.
void winTheStage(FightStart& game, int stage, Seen& seen) {
    ASSERT_TRUE(game.stepUntil(FightStart::isInPlay, 60)) << "stage " << stage << " never came into play";
    // Both texts come from the game's own table, so a reworded lesson needs no change here.
    const std::string drag = GlobalConfigManager::getContent("Guide_6");
    const std::string praise = GlobalConfigManager::getContent("Guide_7");
    // The condition is also the observer: each call notes the lesson and the victory before it
    // answers. It holds only when the fight has ended, the main panel is up and the map has its
    // camera, because an ended fight alone may still have the victory screens in front.
    const bool backInTheLobby = game.playUntil(
        [&] {
            if (isShown("DGuideNewPanel")) {
                const std::vector<std::string> texts = support::visibleTexts("DGuideNewPanel");
                seen.lessonDrag |= std::ranges::count(texts, drag) > 0;
                seen.lessonPraise |= std::ranges::count(texts, praise) > 0;
            }
            seen.victory |= isShown("DFightSuccessPanel") || isShown("DFightSuccessPanel1");
            // The victory's second screen, which the fight's own player does not know.
            tapIfThere(game, "DFightSuccessPanel1", "n20");
            return !FightManager::isFighting && isShown("DMainPanel") && ChapterManager::_camera;
        },
        300);
    ASSERT_TRUE(backInTheLobby) << "stage " << stage << " was not won and left for the map";
    EXPECT_TRUE(seen.victory) << "stage " << stage;
    EXPECT_GE(ChapterManager::getLevelStar(stage), 1);
}

/// Does what the guide's finger shows, until the stage loads.
void followTheFingerInto(FightStart& game, int stage) {
    // Looks for the finger again before each tap, since the guide may move it from one control to
    // the next. With steps of half a second the loop makes at most 60 rounds, and it ends early
    // once a fight starts.
    for (float waited = 0; waited < 30 && !FightManager::isFighting; waited += 0.5f) {
        if (const auto tip = Player::fingerTip()) game.tap(*tip);
        game.stepSeconds(0.5f);
    }
    ASSERT_TRUE(FightManager::isFighting) << "the guide did not lead into stage " << stage;
    // Any fight ends the loop above, so the stage is compared separately.
    EXPECT_EQ(stageKey(FightManager::CurChapter, FightManager::CurLevel), stage);
}

// A new player's first minutes, by touches alone: the story, the aiming lesson in stage 1-1, the map, stage 1-2.
TEST(FirstMinutes, FromAnEmptyFolderThroughTwoStagesAndBackAfterARestart) {
    support::inOwnProcess([] {
        FightStart game(FightStart::Newcomer{});
        ASSERT_NO_THROW(Player(game).readTheStory());
        ASSERT_TRUE(game.stepUntil([] { return FightManager::isFighting; }, 10)) << "the story did not start 1-1";
        ASSERT_EQ(stageKey(FightManager::CurChapter, FightManager::CurLevel), kFirstStage);

        ASSERT_TRUE(game.stepUntil([] { return Guide::CurGuideType == Guide::Type_Aim_Tree; }, 60))
            << "the aiming lesson never began";
        Seen first;
        // A fatal assertion inside winTheStage returns only from that function; without this
        // wrapper the test would go on in a stage that was never won.
        ASSERT_NO_FATAL_FAILURE(winTheStage(game, kFirstStage, first));
        EXPECT_TRUE(first.lessonDrag) << "the lesson said to drag";
        EXPECT_TRUE(first.lessonPraise) << "and praised the first hit";
        EXPECT_TRUE(Guide::IsCompleteGudieID(Guide::Type_Aim_Tree));
        ASSERT_TRUE(game.stepUntil([] { return Guide::CurGuideType == Guide::Type_EnterChapter_1_2; }, 10))
            << "no guide points at stage 1-2";
        // This wait is deliberately not asserted: the picture is taken with or without a finger,
        // and followTheFingerInto reports a guide that leads nowhere.
        if (game.stepUntil([] { return Player::fingerTip().has_value(); }, 5)) game.stepSeconds(1);
        game.savePicture("first_minutes_map");
        ASSERT_NO_FATAL_FAILURE(followTheFingerInto(game, kSecondStage));
        // A fresh Seen, so that the lesson noted in stage 1-1 cannot leak into the check that 1-2
        // gives none.
        Seen second;
        ASSERT_NO_FATAL_FAILURE(winTheStage(game, kSecondStage, second));
        EXPECT_FALSE(second.lessonDrag) << "the lesson is given once";
        EXPECT_TRUE(Guide::IsCompleteGudieID(Guide::Type_EnterChapter_1_2));
    });

    // The same data folder, started again.
    support::GameDriver again;
    const PlayerData& player = again.player();
    EXPECT_TRUE(player.comguide);
    // Winning 1-2 leaves the record at 1-2; the stars below tell that it was won.
    EXPECT_EQ(player.chapter, kSecondStage);
    EXPECT_GE(ChapterManager::getLevelStar(kFirstStage), 1);
    EXPECT_GE(ChapterManager::getLevelStar(kSecondStage), 1);
    EXPECT_TRUE(Guide::IsCompleteGudieID(Guide::Type_Aim_Tree));
    EXPECT_TRUE(again.stepUntil([] { return isShown("DMainPanel"); }, 10)) << "a returning player sees the lobby";
}

}  // namespace
}  // namespace GameWorld
