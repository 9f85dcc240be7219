/*
 * Fights stage 1-5 with a prepared record and checks that its boss is captured, that the first
 * plot opens and that the stage's capture objective is met. The record is emptied of captures and
 * plots beforehand, so what the checks find must come from this fight. The fight runs inside its
 * own process, and a second game then reads the same record from disk.
 */
#include <gmock/gmock.h>

#include "data/player/PlayerData.h"
#include "data/player/TaskSave.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "monsters/MonsterObject.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

using support::FightStart;

constexpr int kCaptureStage = 5;
constexpr int kGiantTomato = 2900;
constexpr int kFirstPlot = 1;
constexpr int kCaptureObjective = 3;

// Asks anew whether the window is there at the moment of the call.
bool isShown(std::string_view window) {
    return bool(support::findWindow(window));
}

// Stage 1-5 ends with a boss that the capturer carries off: a player who has just cleared 1-4 wins 1-5 by touches and
// owns plot 1 when the orchard opens after it, and the record keeps both.
TEST(OrchardCapture, TheBossOfStageOneFiveIsCaughtAndOpensTheFirstPlot) {
    support::inOwnProcess([] {
        FightStart game({}, [](PlayerData& player) {
            player.chapter = stageKey(1, kCaptureStage);
            // One chapter with four stages of 3 stars each: 5 - 1 = 4 entries. Stage 1-5 itself
            // has none, so a star found for it later was earned here.
            player.chapterStar = {std::vector<int>(kCaptureStage - 1, 3)};
            player.Arrest.clear();
            player.fruitsData.clear();
        });
        GameScripts::Scenes::GameWorld::Instance().destroyLoading();
        // Enters the stage directly instead of through the map, with the loading screen already
        // taken away.
        FightManager::enter(1, kCaptureStage, 1);
        ASSERT_TRUE(game.stepUntil(FightStart::isInPlay, 60)) << "stage 1-5 never came into play";

        bool metTheBoss = false;
        // Grows by 0.2 for each call of the condition that finds the boss alive, and picks the
        // moment for the picture.
        float bossInView = 0;
        const bool backInTheLobby = game.playUntil(
            [&] {
                // The stage's own screens are answered within the condition, before it looks at
                // the fight.
                game.answerStageScreens();
                const Ref<MonsterObject> boss = FightManager::ArrestMonster;
                // ArrestMonster can be empty, so it is tested before its id is read. The flag
                // stays set after the boss has gone.
                metTheBoss |= boss && boss->monsterid == kGiantTomato;
                // The boss as it comes down the lane, under the boss banner.
                if (boss && !boss->isDead && (bossInView += 0.2f) > 2.5f && bossInView < 2.7f) {
                    game.savePicture("orchard_capture_boss");
                }
                return !FightManager::isFighting && isShown("DMainPanel") && ChapterManager::_camera;
            },
            400);
        ASSERT_TRUE(backInTheLobby) << "stage 1-5 was not won and left for the map";
        EXPECT_TRUE(metTheBoss) << "the giant tomato came as the stage's boss";
        EXPECT_GE(ChapterManager::getLevelStar(stageKey(1, kCaptureStage)), 1);
        EXPECT_TRUE(game.player().Arrest.contains(kGiantTomato)) << "the capturer carried it off";
        EXPECT_TRUE(game.player().fruitsData.contains(kFirstPlot)) << "its plot is open";
        const Ref<TaskSave> objectives = valueOr(game.player().chaptertask, stageKey(1, kCaptureStage));
        // The stage may have no objectives in the record, so this must hold before the pointer is
        // followed. An objective missing from the tasks reads as not met.
        ASSERT_TRUE(objectives);
        EXPECT_TRUE(valueOr(objectives->tasks, kCaptureObjective, false)) << "the stage's capture objective is met";
    });

    // The record, read again by a fresh start.
    support::GameDriver again;
    // What was true in the first game's memory is asked again of the record it saved.
    EXPECT_TRUE(again.player().Arrest.contains(kGiantTomato));
    EXPECT_TRUE(again.player().fruitsData.contains(kFirstPlot));
    EXPECT_EQ(again.player().chapter, stageKey(1, kCaptureStage));
    EXPECT_GE(ChapterManager::getLevelStar(stageKey(1, kCaptureStage)), 1);
}

}  // namespace
}  // namespace GameWorld
