/*
 * Checks the chapter map: what it shows for a given progress, what taps do, how the helicopter
 * changes chapter and what is left after an unload. Most tests build a player with playerAt, bring
 * up a map through showMap or LoadScene, and then read its nodes and the static state of
 * ChapterManager, called Map here. Loads and flights finish during later steps, so the tests step
 * the game until a notification is logged or a handle is set. Progress is one number, the chapter
 * times 1000 plus the last stage cleared: at 1002 stage 1-3 is next. The helpers that look up
 * nodes go through Map::_move and so need a loaded map.
 */
#include <gtest/gtest.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/SceneProxy.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/audio/Audio.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScenePanel.h"
#include "screens/lobby/DGuideNewPanel1.h"
#include "support/Screens.h"
#include "support/game/ChapterMap.h"
#include "support/game/NotificationLog.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using Map = ChapterManager;

// A map's scene id is 100 plus its chapter number.
constexpr int kFirstMap = 101;
constexpr int kSecondMap = 102;

/// A player at `progress`, with three stars on each stage of the chapters below the progress's. The first fight is
/// left undone, so that the start opens the story and not the lobby, which would load a map of its own.
support::GameDriver playerAt(int progress, std::vector<int> starsOfItsChapter = {}) {
    return support::GameDriver({}, [=](PlayerData& player) {
        player.comguide = false;
        player.chapter = progress;
        // Progress 2003 splits into chapter 2 and 3 cleared stages.
        const int chapter = progress / 1000;
        player.chapterStar.clear();
        // For 2003 with stars {3, 3, 3} the list ends up as twelve threes for chapter 1, followed
        // by {3, 3, 3} for chapter 2.
        for (int below = 1; below < chapter; ++below) player.chapterStar.push_back(std::vector<int>(12, 3));
        // An empty list stands for the default stars of the cleared stages, so a caller cannot use
        // it to ask for none.
        player.chapterStar.push_back(starsOfItsChapter.empty() ? support::starsOfCleared(progress % 1000)
                                                               : starsOfItsChapter);
        // The guides into the first stages, to the first star chest and its hat, the planting lesson and the second
        // visit to the talents are behind such a player.
        for (const auto guide : {NewGuideManager::Type_EnterChapter_1_2, NewGuideManager::Type_EnterChapter_1_3,
                                 NewGuideManager::Type_StarBox, NewGuideManager::Type_Equip_Hat,
                                 NewGuideManager::Type_Plant, NewGuideManager::Type_Talent_2}) {
            player.guides[static_cast<uint8_t>(guide)] = true;
        }
    });
}

// Levels count from 1 here, while Map::GetLevelObj counts from 0.
Node& stage(int level) {
    return Map::_move->node().root().child(fmt::format("load/tishi/level{}", level));
}

// Takes the number of the stage that the gift belongs to; chapter 1's are at 4, 8 and 11.
Node& gift(int level) {
    return Map::_move->node().root().child(fmt::format("load/tishi/lihe_zu{}", level));
}

/// The star marks that show, as 0 for none or the number of the one.
int starMarkShown(const Node& level) {
    // More than one active mark gives -1, which matches no expected count, so overlapping marks
    // fail the caller's check.
    int shown = 0;
    for (int mark = 1; mark <= 3; ++mark) {
        if (level.child(fmt::format("{}xing", mark)).isActive()) shown = shown == 0 ? mark : -1;
    }
    return shown;
}

bool isChestOpen(const Node& level) {
    // The two chest models exclude each other: both showing, or neither, fails the test here,
    // whichever answer the caller wants.
    EXPECT_NE(level.child("A_F_BaoXiang").isActive(), level.child("A_F_BaoXiang1").isActive());
    return level.child("A_F_BaoXiang1").isActive();
}

// Hands the node's id straight to the click handler, with no touch on the screen. A test can
// therefore tap a stage that is out of view or while the map is disabled.
void tap(const Node& node) {
    Map::clickItem(node.instanceId());
}

// The text must match as a whole, not as a part of a longer one.
bool hasToast(const std::string& text) {
    if (!PanelMgr::IsShow("DTipCenter")) return false;
    const auto texts = support::visibleTexts("DTipCenter");
    return std::ranges::find(texts, text) != texts.end();
}

// Both conditions are needed: a handle alone could belong to the map being left, and an id alone
// says nothing of the scene's nodes. The id is captured by value because the predicate is used
// after this function returns.
std::function<bool()> isLoaded(int id) {
    return [id] { return Map::_curSceneId == id && Map::_move; };
}

Handle<SceneRoot> mapRoot() {
    return Map::_move->node().root().component<SceneRoot>();
}

TEST(ChapterMap, LoadsEachChapterOnceAndAfterThatOnlyRefreshes) {
    auto game = playerAt(1000);
    // A reference to the log, so entries that arrive later are seen through it.
    const auto& loaded = support::NotificationLog::of(NotificationIDs::ID_ChapterSceneLoaded);
    EXPECT_EQ(Map::ScenePath(kFirstMap), "Levels_101");

    // Set to a stage so that the reset to 0 by the load can be seen.
    game.player().level_select = 3;
    EXPECT_TRUE(Map::LoadScene(100)) << "ids below 102 load chapter 1's map";
    EXPECT_EQ(game.player().level_select, 0);
    ASSERT_TRUE(game.stepUntil([&] { return !loaded.empty(); }));
    EXPECT_EQ(loaded, std::vector{Value(true)});
    EXPECT_EQ(Map::_curSceneId, kFirstMap);
    EXPECT_EQ(countOf(Map::_ids_obj), 12);
    EXPECT_TRUE(Map::_camera);
    EXPECT_TRUE(Map::totalStar);

    // Asking for the map already loaded returns false, and its notification carries false too. It
    // is there at once, with no step in between.
    EXPECT_FALSE(Map::LoadScene(kFirstMap));
    EXPECT_EQ(loaded.back(), Value(false));
    // Gives a second load, if one had been started, time to show up in the counts below.
    game.step(10);
    EXPECT_EQ(countOf(loaded), 2) << "no second scene is loaded";
    EXPECT_EQ(countOf(scenes().findComponents<SceneRoot>(Search::All)), 1);
}

TEST(ChapterMap, ClearedStagesShowTheirStarsAndOnlyTheNextIsOpen) {
    // Stages 1 and 2 are cleared with 3 and 1 stars, so stage 3 is next and the chapter's plate
    // must total 4.
    auto game = playerAt(1002, {3, 1});
    support::showMap(game, 1);

    EXPECT_EQ(starMarkShown(stage(1)), 3);
    EXPECT_EQ(starMarkShown(stage(2)), 1);
    EXPECT_TRUE(isChestOpen(stage(1)));
    EXPECT_FALSE(stage(1).component<Animator>().isEnabled());

    Node& next = stage(3);
    EXPECT_TRUE(next.isActive());
    EXPECT_EQ(starMarkShown(next), 0);
    EXPECT_FALSE(isChestOpen(next));
    // The animator runs on the next stage and is off on a cleared one.
    EXPECT_TRUE(next.component<Animator>().isEnabled());
    Node& plate = next.child("DisplayName");
    EXPECT_TRUE(plate.isActive());
    EXPECT_EQ(plate.component<ui::ScenePanel>().content().controller("c1").page(), 2);
    ASSERT_TRUE(Map::_effect);
    EXPECT_TRUE(Map::_effect->isActive());
    EXPECT_LT(glm::distance(Map::_effect->position(), next.position()), 0.01f);

    for (int later = 4; later <= 12; ++later) EXPECT_FALSE(stage(later).isActive()) << later;
    EXPECT_FALSE(Map::_move->node().root().child("load/A_F_JieMian_DiZuo_01/A_F_JieMian_DiZuo_05").isActive());

    // Only the first gift ahead is offered, with its plate.
    EXPECT_TRUE(gift(4).isActive());
    EXPECT_TRUE(gift(4).child("lihe_1/DisplayName").isActive());
    EXPECT_FALSE(gift(8).isActive());
    EXPECT_FALSE(gift(11).isActive());

    const auto plateText = Map::totalStar->content().child("n11").text();
    EXPECT_EQ(plateText, "4 stars\nFly on at 18") << "the chapter's stars, and the helicopter's need";
    EXPECT_EQ(Map::totalStar->content().controller("c1").page(), 3);
}

TEST(ChapterMap, TheNextStageWithAGiftShowsWhoseItIsAndHidesTheGiftsBeyond) {
    // Three stages are cleared, so the next is stage 4, the first one with a gift.
    auto game = playerAt(1003);
    support::showMap(game, 1);

    Node& box = gift(4);
    EXPECT_TRUE(box.isActive());
    // The box is lowered by 0.15 when its stage becomes the next one.
    EXPECT_NEAR(box.localPosition().y, -0.15f, 1e-4f);
    EXPECT_FALSE(box.child("lihe_1/lihe").isActive()) << "only its plate stands";
    ui::ScenePanel& plate = box.child("lihe_1/DisplayName").component<ui::ScenePanel>();
    EXPECT_TRUE(plate.node().isActive());
    EXPECT_EQ(plate.content().controller("c1").page(), 1);
    EXPECT_EQ(plate.content().child("n3").as<ui::Image>().url(), "ui://HeadIcon/head_2");
    EXPECT_FALSE(stage(4).child("DisplayName").isActive()) << "the gift's plate stands for the stage's";

    // Gifts past the next stage stay hidden here. In the test above, with stage 3 next, gift 4 was
    // shown ahead of its stage.
    for (int later : {8, 11}) {
        EXPECT_FALSE(gift(later).isActive()) << later;
        EXPECT_FALSE(gift(later).child("lihe_1/DisplayName").isActive()) << later;
    }

    // A refresh does not sink it again.
    EXPECT_FALSE(Map::LoadScene(kFirstMap));
    // Lowering it twice would give -0.30.
    EXPECT_NEAR(box.localPosition().y, -0.15f, 1e-4f);
}

TEST(ChapterMap, AStageJustReachedThatAGuideLeadsToWaitsForTheGuide) {
    auto game = playerAt(1002);
    // Progress 1002 is listed as one that a guide follows, and the flag below says that the stage
    // was just passed. Both are set before the map, which is set up from them.
    GlobalConfigManager::FightCfg2()->guideChapterLevel = {0, 1002};
    FightManager::_PassChapter = true;
    support::showMap(game, 1);
    ASSERT_TRUE(game.stepUntil([] { return bool(Map::_effect); }));
    // With the same progress and no guide, stage 3 would be open, as the tests above show.
    EXPECT_FALSE(stage(3).isActive());
    EXPECT_FALSE(Map::_move->node().root().child("load/A_F_JieMian_DiZuo_01/A_F_JieMian_DiZuo_03").isActive());
    EXPECT_FALSE(Map::_effect->isActive());
    EXPECT_TRUE(stage(2).isActive());
}

TEST(ChapterMap, APlateCountsTheMaxWavesOfAStageTriedAndNotWon) {
    auto game = playerAt(1002);
    // One max wave reached in the next stage; the plate must read it as 1 of 2.
    game.player()._curMaxWave = 1;
    support::showMap(game, 1);
    ui::Component& plate = stage(3).child("DisplayName").component<ui::ScenePanel>().content();
    EXPECT_TRUE(plate.child("n9").isVisible());
    // Stage 1-3 has two max waves: the chili bottle's drop, then its lesson.
    EXPECT_EQ(plate.child("n9").text(), "1/2");
    EXPECT_FALSE(stage(4).isActive());
    ui::Component& later = gift(4).child("lihe_1/DisplayName").component<ui::ScenePanel>().content();
    EXPECT_TRUE(gift(4).child("lihe_1/DisplayName").isActive()) << "a later gift shows its plate";
    for (const char* counter : {"n5", "n9"})
        EXPECT_FALSE(later.child(counter).isVisible()) << counter << ": the waves reached are stage 1-3's";

    // Unloading first makes the map be built afresh; asking for a loaded one would only refresh
    // it.
    Map::UnloadScene();
    game.player()._curMaxWave = 0;
    support::showMap(game, 1);
    EXPECT_FALSE(stage(3).child("DisplayName").component<ui::ScenePanel>().content().child("n9").isVisible());
}

TEST(ChapterMap, TheCameraFollowsThePathAndATapOpensTheStage) {
    auto game = playerAt(1002);
    support::showMap(game, 1);
    const Node& eye = Map::_camera->node();

    // The camera keeps the next stage in view wherever the path puts it.
    for (int level = 1; level <= 12; ++level) {
        // GetChapterRate turns a stage into a position along the camera's path, where 0 is the
        // bottom and 1 the top.
        Map::playTime(Map::GetChapterRate(level));
        // The step lets the camera take up its new place before it is read.
        game.step();
        // Viewport coordinates run from 0 to 1, so the stage must lie between a quarter and 0.65
        // of the height and within 0.2 of the middle across.
        const Vec3 seen = Map::_camera->worldToViewport(stage(level).position());
        EXPECT_GT(seen.y, 0.25f) << level;
        EXPECT_LT(seen.y, 0.65f) << level;
        EXPECT_NEAR(seen.x, 0.5f, 0.2f) << level;
    }
    Map::playTime(0);
    game.step();
    const float bottom = eye.position().z;
    Map::playTime(1);
    game.step();
    EXPECT_GT(eye.position().z - bottom, 60);

    Map::playTime(Map::GetChapterRate(3));
    game.step();
    // Starts from another value than the one expected, so that the change made by the tap shows.
    game.player().node_index = 4150;
    tap(stage(3));
    EXPECT_EQ(game.player().level_select, 3);
    EXPECT_EQ(game.player().node_index, 4200);
}

TEST(ChapterMap, AGuideStepOnAStageLetsOnlyThatStageBeTapped) {
    auto game = playerAt(1002);
    support::showMap(game, 1);
    NewGuideManager::Step step;
    NewGuideManager::CurGuideType = NewGuideManager::Type_EnterChapter_1_2;
    NewGuideManager::CurStepCfg = &step;

    // The step's level is a stage key: 1001 is stage 1-1, so a tap on stage 3 is ignored and one
    // on stage 1 goes through.
    step.level = 1001;
    tap(stage(3));
    EXPECT_EQ(game.player().level_select, 0);
    tap(stage(1));
    EXPECT_EQ(game.player().level_select, 1);

    // Chapter 1 has twelve stages, so 1013 names none of them, and a step on it leaves the stages
    // free to be tapped.
    step.level = 1013;
    tap(stage(3));
    EXPECT_EQ(game.player().level_select, 3);
    // The pointer refers to a local and both fields are static, so they must be cleared before the
    // test ends. The checks above are EXPECTs, so a failed one does not skip this.
    NewGuideManager::CurStepCfg = nullptr;
    NewGuideManager::CurGuideType = NewGuideManager::Type_Null;
}

TEST(ChapterMap, WithChapter1ClearedTheTopOfTheMapPointsAtTheHelicopter) {
    // Twelve stages at 2 stars make 24, above the 18 that the helicopter needs.
    auto game = playerAt(1012, std::vector<int>(12, 2));
    support::showMap(game, 1);
    // Moving the view near the top is what starts the guide, and moving it back down below cancels
    // it.
    Map::playTime(0.9f);
    EXPECT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_Airc);
    EXPECT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DGuideNewPanel1"); }, 2));
    Map::playTime(0.1f);
    EXPECT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_Null) << "it waits until the top is in view";

    // Reaching chapter 2 marks it done, whether it ran or not.
    game.player().chapter = stageKey(2, 1);
    // The map is loaded already, so this is a refresh, and it is enough to record the guide as
    // done.
    Map::LoadScene(kFirstMap);
    EXPECT_TRUE(NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_Airc));
    // The same place on the path started the guide before; once complete, it must not start again.
    Map::playTime(0.9f);
    EXPECT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_Null);
}

TEST(ChapterMap, AGuideFindsEveryStandOfALongerChapterAndNoSignInIt) {
    auto game = playerAt(2012, std::vector<int>(12, 3));
    support::showMap(game, 2);
    // Chapter 2 has 15 stands against chapter 1's 12, so code that counts on twelve would go wrong
    // here.
    ASSERT_EQ(countOf(Map::_ids_obj), 15);
    for (const int level : {1, 12, 13, 15}) {
        // Compares addresses: it must be the very same node, found once by index and once by name.
        EXPECT_EQ(Map::GetLevelObj(level - 1).get(), &stage(level)) << "stage " << level;
    }
    // One past the last stand gives the sign in chapter 1 but nothing here. For the same reason
    // index 12 must be stage 13 and not a sign.
    EXPECT_FALSE(Map::GetLevelObj(15));
    EXPECT_FALSE(Map::GetLevelObj(-1));
}

TEST(ChapterMap, AGiftAheadSaysWhereItOpens) {
    auto game = playerAt(1002);
    support::showMap(game, 1);
    tap(gift(4).child("lihe_1/lihe"));
    EXPECT_TRUE(game.stepUntil([] { return hasToast("Clear stage 1-4 to open this gift!"); }, 2));
    // The tap on a closed gift only explains; it must not select a stage.
    EXPECT_EQ(game.player().level_select, 0);
}

TEST(ChapterMap, TheHelicopterWaitsForEveryStageAndEnoughStars) {
    // Eleven stages are cleared, so the flight is refused for the missing stage before stars come
    // into it.
    auto game = playerAt(1011);
    support::showMap(game, 1);
    ASSERT_TRUE(Map::_plane);
    // Index 12 is one past chapter 1's last stage and stands for the sign; index 13 is empty.
    EXPECT_EQ(Map::GetLevelObj(12), Map::_sign);
    EXPECT_EQ(Map::GetLevelObj(0), Map::_ids_obj[0]);
    EXPECT_FALSE(Map::GetLevelObj(13));

    tap(*Map::_plane);
    EXPECT_TRUE(game.stepUntil([] { return hasToast("Clear every stage of this chapter first!"); }, 2));

    // Changed without refreshing the map: the tap judges by the player's data at that moment.
    game.player().chapter = stageKey(1, 12);
    // Every stage is cleared now, but 12 stars fall short of 18, so the refusal changes to the one
    // about stars.
    game.player().chapterStar[0] = std::vector<int>(12, 1);
    tap(*Map::_plane);
    EXPECT_TRUE(game.stepUntil([] { return hasToast("The helicopter needs 18 stars to take off. You have 12."); }, 2));
    EXPECT_FALSE(mapRoot()->fly_end_out->isPlaying());
    EXPECT_EQ(game.player().chapter_select, 1);
}

TEST(ChapterMap, TheHelicopterFliesToTheNextChapterAndBack) {
    auto game = playerAt(1012, std::vector<int>(12, 2));
    support::showMap(game, 1);
    // A change is logged on the way out and on the way back, an arrival only when flying on, and a
    // return only when flying back.
    const auto& changes = support::NotificationLog::of(NotificationIDs::ID_ChapterChange);
    const auto& arrivals = support::NotificationLog::of(NotificationIDs::ID_ChapterPlaneIn);
    const auto& returns = support::NotificationLog::of(NotificationIDs::ID_ChapterPlaneBack);
    game.step(70);
    // Cleared so that the count of one below belongs to this flight.
    audio().clearHistory();

    tap(*Map::_plane);
    EXPECT_TRUE(mapRoot()->fly_end_out->isPlaying());
    EXPECT_EQ(audio().timesPlayed("Helicopter_Fly"), 1);
    EXPECT_FALSE(Map::_move->isEnabled()) << "no stage can be tapped on the way";
    EXPECT_FALSE(ui::root().isVisible());
    // The tap reaches the click handler directly, so it is the handler that must ignore it while
    // the map is disabled.
    tap(stage(12));
    EXPECT_EQ(game.player().level_select, 0);

    ASSERT_TRUE(game.stepUntil([&] { return !changes.empty(); }, 15));
    EXPECT_EQ(game.player().chapter_select, 2);
    // Progress goes from 1012 to 2000, chapter 2 with no stage cleared. It is already saved when
    // the change is announced, before the new map has loaded.
    EXPECT_EQ(game.player().chapter, 2000) << "the new chapter is reached";
    ASSERT_TRUE(game.stepUntil(isLoaded(kSecondMap)));
    support::revealMap();
    ASSERT_TRUE(game.stepUntil([&] { return !arrivals.empty(); }, 15));
    EXPECT_EQ(Map::_curSceneId, kSecondMap);
    EXPECT_TRUE(ui::root().isVisible());
    EXPECT_TRUE(Map::_move->isEnabled());
    EXPECT_TRUE(Map::_plane2->isActive());
    EXPECT_EQ(Map::_planeAni2->getInt("State"), Map::kPlaneIdle);
    EXPECT_TRUE(stage(1).isActive()) << "the first stage of chapter 2 is next";

    // Back again, to the top of chapter 1.
    support::showMap(game, 2);
    // The way back uses the second helicopter and a timeline of its own, fly_start_out.
    tap(*Map::_plane2);
    EXPECT_TRUE(mapRoot()->fly_start_out->isPlaying());
    ASSERT_TRUE(game.stepUntil(isLoaded(kFirstMap), 15));
    support::revealMap();
    ASSERT_TRUE(game.stepUntil([&] { return !returns.empty(); }, 15));
    EXPECT_TRUE(Map::_move->isEnabled());
    EXPECT_EQ(game.player().chapter_select, 1);
    // Flying back changes the chapter on view but must not lower the progress.
    EXPECT_EQ(game.player().chapter, 2000);
    EXPECT_EQ(countOf(changes), 2);
}

// The last chapter's helicopter once saved a progress past the table, and no map could be set up after that.
TEST(ChapterMap, NoFlightLeavesTheChapters) {
    // Three stages of chapter 2, the last one, are cleared.
    auto game = playerAt(2003, {3, 3, 3});
    support::showMap(game, 2);
    const auto& changes = support::NotificationLog::of(NotificationIDs::ID_ChapterChange);
    game.step(70);

    tap(*Map::_plane);
    // A flight started late would show itself within this time.
    game.stepSeconds(8);
    EXPECT_FALSE(mapRoot()->fly_end_out->isPlaying());
    EXPECT_TRUE(ui::root().isVisible());
    EXPECT_TRUE(Map::_move->isEnabled());
    // Called directly, without the checks of a tap, so it must itself refuse to go past the last
    // chapter.
    Map::onNext();
    EXPECT_EQ(game.player().chapter_select, 2);
    EXPECT_EQ(game.player().chapter, 2003);
    EXPECT_EQ(Map::_curSceneId, kSecondMap);

    EXPECT_EQ(Map::totalStar->content().child("n11").text(), "9 stars\nMore to come") << "no stars to fly on at";
    // Even with all 15 stages cleared there is nowhere to fly. The 15 stars are fewer than chapter
    // 1 asks for, yet the toast must not speak of stars.
    game.player().chapter = stageKey(2, 15);
    game.player().chapterStar[1] = std::vector<int>(15, 1);
    tap(*Map::_plane);
    EXPECT_TRUE(game.stepUntil([] { return hasToast("More chapters soon!"); }, 2)) << "not a count of stars";
    EXPECT_FALSE(mapRoot()->fly_end_out->isPlaying());

    // Pretends chapter 1 is on view: the flight back must not go below it.
    game.player().chapter_select = 1;
    Map::onPlane2();
    EXPECT_EQ(game.player().chapter_select, 1);
    // Chapters 0 and 3 lie just outside the two that exist.
    Map::change(0);
    Map::change(3);
    EXPECT_EQ(Map::_curSceneId, kSecondMap);
    // Put back to match the loaded map, so that the next call asks for the chapter already shown.
    game.player().chapter_select = 2;
    Map::change(2);
    EXPECT_EQ(Map::_curSceneId, kSecondMap) << "chapter 2 is on view already";
    // None of the refused calls may have announced a change.
    EXPECT_TRUE(changes.empty());
}

TEST(ChapterMap, TheChapterListSwitchesMapsOnlyToAReachedChapter) {
    auto game = playerAt(1005);
    support::showMap(game, 1);
    Map::change(2);
    EXPECT_EQ(Map::_curSceneId, kFirstMap) << "chapter 2 is not reached";
    EXPECT_EQ(game.player().chapter_select, 1);

    // Reaching the chapter is enough to open its map; none of its stages need be cleared.
    game.player().chapter = stageKey(2, 0);
    const auto& arrivals = support::NotificationLog::of(NotificationIDs::ID_ChapterPlaneIn);
    Map::change(2);
    EXPECT_EQ(game.player().chapter_select, 2);
    // Switching by the list also ends with the arrival that a flight on has, and that is what is
    // awaited below.
    EXPECT_TRUE(Map::m_playIn);
    ASSERT_TRUE(game.stepUntil(isLoaded(kSecondMap)));
    support::revealMap();
    ASSERT_TRUE(game.stepUntil([&] { return !arrivals.empty(); }, 10));
    EXPECT_EQ(Map::_curSceneId, kSecondMap);
}

TEST(ChapterMap, TheLobbyPlaysTheMusicOfTheChapterOnView) {
    auto game = playerAt(1002);
    // Stops music that the start may have begun, so that the history cleared next counts just the
    // play asked for here.
    Map::PlayAudUI(false);
    audio().clearHistory();
    Map::PlayAudUI(true);
    EXPECT_TRUE(audio().music().isPlaying());
    EXPECT_EQ(audio().timesPlayed("Music_Bgm"), 1);
    Map::PlayAudUI(false);
    EXPECT_FALSE(audio().music().isPlaying());

    // The music is chosen by the selected chapter, with no map loaded in this test.
    game.player().chapter_select = 5;
    Map::PlayAudUI(true);
    EXPECT_FALSE(audio().music().isPlaying()) << "a chapter without music plays none";
}

// References into a map that has gone read as absent, and its timers go with it.
TEST(ChapterMap, NothingOfAnUnloadedMapOutlivesIt) {
    auto game = playerAt(1002);
    support::showMap(game, 1);
    // Taken while the map is loaded, to prove that a handle held outside the map goes empty along
    // with the rest.
    const Handle<Node> level = Map::GetLevelObj(0);
    Map::UnloadScene();
    // Timers left over from the map would fire within these two seconds.
    game.stepSeconds(2);
    EXPECT_FALSE(level);
    EXPECT_FALSE(Map::_camera);
    EXPECT_FALSE(Map::totalStar);
    EXPECT_FALSE(Map::_plane2);
    EXPECT_FALSE(Map::GetLevelObj(0));
    EXPECT_FALSE(scenes().find("Levels_101"));

    // A map let go of while it is still on its way is unloaded when it comes.
    Map::LoadScene(kFirstMap);
    // No step lies between the two calls, so the scene cannot have arrived yet.
    Map::UnloadScene();
    game.stepSeconds(2);
    EXPECT_FALSE(scenes().find("Levels_101"));
    EXPECT_FALSE(Map::_move);

    // And one asked for again on its way is taken as it comes.
    Map::LoadScene(kFirstMap);
    Map::UnloadScene();
    Map::LoadScene(kFirstMap);
    ASSERT_TRUE(game.stepUntil([] { return bool(Map::_move); }));
    // A second copy from the first request would come in during this time and be counted below.
    game.stepSeconds(1);
    EXPECT_EQ(countOf(scenes().findComponents<SceneRoot>(Search::All)), 1);
}

// The map's guide into stage 1-2 rings its stand and puts the finger's tip on it at every shape of window that players
// hold, and follows it as the window is resized.
TEST(ChapterMap, TheGuidesFrameAndFingerLieOnTheirStandAtEveryShape) {
    // Unlike playerAt, this player has the first fight behind them, and the guide is left to start
    // by itself. With 1001 as progress and one cleared stage, stage 1-2 is the one it leads to.
    support::GameDriver game({}, [](PlayerData& player) {
        player.comguide = true;
        player.guides[static_cast<uint8_t>(NewGuideManager::Type_Aim_Tree)] = true;
        player.chapter = stageKey(1, 1);
        player.chapterStar = {{2}};
    });
    ASSERT_TRUE(
        game.stepUntil([] { return NewGuideManager::CurGuideType == NewGuideManager::Type_EnterChapter_1_2; }, 20));
    for (const platform::PixelSize shape : {platform::PixelSize{540, 960}, {540, 1170}, {768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        platform::screen().setNativeResolution(shape);
        ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DGuideNewPanel1::NAME); }, 5));
        // Lets the overlay settle after the resize before it is measured.
        game.stepSeconds(1.5f);
        const auto& overlay = PanelMgr::GetPanel(DGuideNewPanel1::NAME)->as<DGuideNewPanel1>();
        // The stand is projected again for each shape, since the same world position lands
        // elsewhere in a window of another size.
        const Vec3 seen = Map::_camera->worldToScreen(stage(2).position());
        const Vec2 stand{seen.x, seen.y};

        const ui::Object& frame = *overlay.TouchArea2;
        const Vec2 corner = frame.toScreen({0, 0});
        const Vec2 opposite = frame.toScreen(frame.size());
        // The two corners can come out in either order on the screen. Taking the smaller
        // coordinate and the absolute difference keeps the size positive: y of 500 and 400 give a
        // top of 400 and a height of 100.
        const Rect ring{std::min(corner.x, opposite.x), std::min(corner.y, opposite.y), std::abs(opposite.x - corner.x),
                        std::abs(opposite.y - corner.y)};
        // Centred on it: a frame that only touches the stand rings the grass beside it.
        EXPECT_LT(distance(ring.center(), stand), ring.width / 4) << fmt::format(
            "the frame at {:.0f},{:.0f} of {:.0f}x{:.0f} misses the stand at "
            "{:.0f},{:.0f}",
            ring.x, ring.y, ring.width, ring.height, stand.x, stand.y);

        const ui::Object& finger = *overlay.TouchArea1;
        // The pivot is a fraction of the size and marks the fingertip: a pivot of (0.5, 0.5) on
        // 100 by 80 is the point (50, 40).
        const Vec2 tip = finger.toScreen(finger.pivot() * finger.size());
        // Looser than the frame's own check: with a ring 120 wide the tip may be up to 60 away,
        // the ring's centre up to 30.
        EXPECT_LT(distance(tip, stand), ring.width / 2) << fmt::format(
            "the finger's tip at {:.0f},{:.0f} is far from the stand at {:.0f},{:.0f}", tip.x, tip.y, stand.x, stand.y);
    }
}

}  // namespace
}  // namespace GameWorld
