/*
 * Photographs the stage detail screen and the lobby over the map for players at different points
 * of progress. A shared helper builds the game with a player whose stars, power and guide flags
 * fit that progress, and tests adjust that player's data before they open a panel. The detail
 * screen is opened directly with a stage number, after the loading screen has been removed, while
 * the lobby test waits for its panel to come up by itself. Layout checks go with the pictures,
 * some of them repeated in a wider window.
 */
#include <gmock/gmock.h>

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "platform/host/Screen.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/Gallery.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

support::GameDriver veteran(int progress) {
    // Progress is captured by copy, as the driver that receives this function outlives the call.
    return support::GameDriver({}, [progress](PlayerData& player) {
        player.comguide = true;
        player.chapter = progress;
        // Whole-number division drops the stage and leaves the chapter; the pictures of the lobby
        // are named by the same division.
        player.chapter_select = progress / kStagesPerChapter;
        player.power = 25;
        // Chapter 1's gun collection half found; by chapter 2 its gun is taken, so no part waits to be shown.
        player._coll = progress < 2000 ? 2 : 10;
        player.chapterStar = {{3, 2, 3, 1}};
        // Both ends are included and flag 0 is left alone. The counter is an int, narrowed only
        // for the key, so it cannot wrap round before it passes the last guide.
        for (int guide = 1; guide <= NewGuideManager::Type_UseBurn_2; ++guide) player.guides[uint8_t(guide)] = true;
    });
}

TEST(FightEntryPicture, ALevelWithItsZombie) {
    support::GameDriver game = veteran(1003);
    GameWorld::Instance().destroyLoading();
    support::openPanel(game, "DFightEnter2", 1);
    game.stepSeconds(1.5f);
    EXPECT_THAT(support::layoutFaults("DFightEnter2"), testing::IsEmpty());
    game.savePicture("level-detail");
}

TEST(FightEntryPicture, ASpecialLevel) {
    support::GameDriver game = veteran(1001);
    GameWorld::Instance().destroyLoading();
    support::openPanel(game, "DFightEnter2", 2);
    game.stepSeconds(1.5f);
    EXPECT_THAT(support::layoutFaults("DFightEnter2"), testing::IsEmpty());
    game.savePicture("level-detail-special");
    screen().setNativeResolution({768, 1024});
    game.stepSeconds(1);
    EXPECT_THAT(support::layoutFaults("DFightEnter2"), testing::IsEmpty());
    game.savePicture("level-detail-special-768x1024");
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

TEST(FightEntryPicture, ALevelWithThePacksCarried) {
    support::GameDriver game = veteran(1004);
    GameWorld::Instance().destroyLoading();
    auto& owned = DataManager::player->TaciPags;
    for (const int id : {5006, 5002, 5003}) owned[id] = makeRef<TactPagData>(id);
    DataManager::player->item[5006] = 3;
    // Two of the three packs owned are carried, and the third place holds -1 instead of an id.
    // Pack 5003 is therefore owned but not carried.
    DataManager::player->EquipTaci = {5006, 5002, -1};
    support::openPanel(game, "DFightEnter2", 4);
    game.stepSeconds(1.5f);
    EXPECT_THAT(support::layoutFaults("DFightEnter2"), testing::IsEmpty());
    game.savePicture("level-detail-packs");
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

TEST(FightEntryPicture, TheLobbyOverTheMap) {
    for (const int progress : {1003, 2001}) {
        // Each progress gets a process of its own, so the second game starts without the managers'
        // static state from the first.
        support::inOwnProcess([progress] {
            support::GameDriver game = veteran(progress);
            // Both conditions are needed: the panel can be showing before the map behind it has
            // its camera.
            ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DFightEnter") && ChapterManager::_camera; }, 20));
            game.stepSeconds(2);
            EXPECT_THAT(support::layoutFaults("DFightEnter"), testing::IsEmpty());
            game.savePicture(fmt::format("fight-entry-{}", progress / kStagesPerChapter));
            // The shape isn't set back here, since the process ends with this function.
            screen().setNativeResolution({768, 1024});
            game.stepSeconds(1);
            EXPECT_THAT(support::layoutFaults("DFightEnter"), testing::IsEmpty());
            game.savePicture(fmt::format("fight-entry-{}-768x1024", progress / kStagesPerChapter));
        });
    }
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

/// Opens the detail screen of a stage of chapter 2 for a `veteran` who has won every stage before it.
void openChapterTwoStage(support::GameDriver& game, int stage) {
    // Parentheses matter: they give a count and a value, where braces would make a list of two
    // numbers. For stage 11 this is twelve threes for chapter 1 and ten for chapter 2. The stage
    // must be at least 1, which gives an empty second list.
    DataManager::player->chapterStar = {std::vector<int>(12, 3), std::vector<int>(stage - 1, 3)};
    GameWorld::Instance().destroyLoading();
    support::openPanel(game, "DFightEnter2", stage);
}

// Chapter 2's stages carry up to three objectives, one of them naming the monster to defeat.
TEST(FightEntryPicture, AStageOfChapterTwoWithThreeObjectives) {
    support::GameDriver game = veteran(stageKey(2, 10));
    openChapterTwoStage(game, 11);
    support::Photographer{game, {.settle = 1.5f}}.photograph("level-detail-chapter2", {"DFightEnter2"});
    // The name comes from the game's own texts, so the check follows them if they change. It is
    // searched for as a part of a line because the objective says more than the name.
    const std::string lemonKnight = GlobalConfigManager::getContent("monster_2510");
    EXPECT_THAT(support::visibleTexts("DFightEnter2"), testing::Contains(testing::HasSubstr(lemonKnight)));
}

// Stage 2-12, a special stage, counts catching its boss, the tombstone, among its goals.
TEST(FightEntryPicture, TheStageOfTheTombstone) {
    // Progress names the last stage won, so it is one less than the stage opened below.
    support::GameDriver game = veteran(stageKey(2, 11));
    openChapterTwoStage(game, 12);
    support::Photographer{game, {.settle = 1.5f}}.photograph("level-detail-tombstone", {"DFightEnter2"});
}

}  // namespace
}  // namespace GameWorld
