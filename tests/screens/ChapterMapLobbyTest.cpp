/*
 * Runs the lobby with the chapter map behind it and checks how the two fit together: the start-up
 * picture, scrolling, taps on the map, the guide's finger and the labels. Each test makes a player
 * at some progress, waits for the map and lets it settle before it measures. The map is reached
 * through static members of ChapterManager, which are there to use only after waitForTheMap has
 * answered true. Places in the scene are projected through the map's own camera, so that they can
 * be tapped or compared with the lobby's panels.
 */
#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/SceneRoot.h"
#include "meta/ChapterManager.h"
#include "meta/NewGuideManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScenePanel.h"
#include "screens/lobby/DGuideNewPanel1.h"
#include "screens/lobby/DMainPanel.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/ChapterMap.h"
#include "ui/BasePanel.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using Map = ChapterManager;

// Progress holds chapter and stage in one number: 1003 is chapter 1 with three stages cleared.
// Only one list of stars is filled in, and it lands in chapter 1's place, so a test with a player
// in a later chapter has to set chapterStar itself.
support::GameDriver returningPlayer(int progress) {
    return support::GameDriver({}, [=](PlayerData& player) {
        player.comguide = true;
        player.chapter = progress;
        player.chapter_select = progress / kStagesPerChapter;
        player.chapterStar = {support::starsOfCleared(progress % kStagesPerChapter)};
        // The guides into the first stages are behind such a player.
        for (const auto guide : {NewGuideManager::Type_EnterChapter_1_2, NewGuideManager::Type_EnterChapter_1_3}) {
            player.guides[static_cast<uint8_t>(guide)] = true;
        }
    });
}

bool isStartUpPictureUp() {
    return bool(scenes().findNode("/Launcher/ui"));
}

/// Steps until the lobby shows its map; answers whether the start-up picture stayed up until the map was there.
bool waitForTheMap(support::Driver& driver) {
    for (int frame = 0; frame < 600; ++frame) {
        // Judged in the first frame without the picture, with no step in between: a map that came
        // even one frame later would answer false.
        if (!isStartUpPictureUp()) return Map::_camera && Map::_camera->isEnabled();
        driver.step();
    }
    // The picture never left within 600 frames, which counts as a failure too.
    return false;
}

Node& stage(int level) {
    return Map::_move->node().root().child(fmt::format("load/tishi/level{}", level));
}

TEST(ChapterMapInTheLobby, AReturningPlayerSeesTheStartUpPictureUntilTheMapIsThere) {
    auto game = returningPlayer(1003);
    EXPECT_TRUE(isStartUpPictureUp());
    EXPECT_TRUE(waitForTheMap(game));
    // Chapter 1's scene is 101 and chapter 2's is 102.
    EXPECT_EQ(Map::_curSceneId, 101);
    EXPECT_FALSE(CameraManager::MainCamera()->node().isActive()) << "a fight's scene change switches it on again";
}

TEST(ChapterMapInTheLobby, AFingerScrollsTheMapAndATapOnAStageOpensIt) {
    auto game = returningPlayer(1003);
    ASSERT_TRUE(waitForTheMap(game));
    game.stepSeconds(1);
    // A reference, so it follows the camera as it scrolls, while the float below keeps the old
    // place.
    const Node& eye = Map::_camera->node();
    const float before = eye.position().z;

    // Dragging the map down brings the road's start into view.
    game.drag({270, 400}, {270, 800}, 0.4f);
    game.stepSeconds(1);
    EXPECT_LT(eye.position().z, before - 2);

    // The next stage's flag, tapped where it stands.
    game.drag({270, 700}, {270, 500}, 0.4f);
    game.stepSeconds(1);
    // Projected only once the scrolling has had time to stop, or the flag would have moved away
    // from the point. The 1.3 lifts the point from the stage's foot to its flag.
    const Vec2 point(Map::_camera->worldToScreen(stage(4).position() + Vec3(0, 1.3f, 0)));
    game.tap(point);
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DFightEnter2"); }, 2));
    // Three stages are cleared, so the open one is the fourth.
    EXPECT_EQ(game.player().level_select, 4);
}

/// A player through chapter 1, whose one guide left points at the sign to the next chapter.
support::GameDriver playerGuidedToTheSign() {
    return support::GameDriver({}, [](PlayerData& player) {
        player.comguide = true;
        player.chapter = stageKey(1, 12);
        player.chapterStar = {std::vector<int>(12, 2)};
        // Marked as done so that none of these guides comes up in place of the one under test.
        for (const auto guide : {NewGuideManager::Type_EnterChapter_1_2, NewGuideManager::Type_EnterChapter_1_3,
                                 NewGuideManager::Type_StarBox, NewGuideManager::Type_Equip_Hat,
                                 NewGuideManager::Type_Plant, NewGuideManager::Type_Talent_2}) {
            player.guides[static_cast<uint8_t>(guide)] = true;
        }
    });
}

TEST(ChapterMapInTheLobby, WhereTheGuidePointsATapSetsTheHelicopterOff) {
    auto game = playerGuidedToTheSign();
    ASSERT_TRUE(waitForTheMap(game));
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DGuideNewPanel1"); }, 3));
    game.stepSeconds(1.5f);

    game.tap(Vec2(Map::_camera->worldToScreen(Map::_sign->position() + Vec3(0, 1, 0))));
    EXPECT_TRUE(Map::_move->node().root().component<SceneRoot>().fly_end_out->isPlaying());
    EXPECT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_Null);
    // The scene's number alone does not show that the new map has its camera, so both are awaited.
    ASSERT_TRUE(game.stepUntil([] { return Map::_curSceneId == 102 && Map::_camera; }, 15));
    // Chapter 2 with none of its stages cleared.
    EXPECT_EQ(game.player().chapter, 2000);
}

// A stage's finger belongs to the map: on another tab it would lie over that tab's buttons.
TEST(ChapterMapInTheLobby, TheGuidesFingerOnTheMapLeavesWithItsTabAndComesBack) {
    auto game = playerGuidedToTheSign();
    ASSERT_TRUE(waitForTheMap(game));
    // Both shapes are tried in one session, so the second also shows that the finger comes back
    // after the window has changed.
    for (const platform::PixelSize shape : {platform::PixelSize{540, 960}, platform::PixelSize{768, 1024}}) {
        SCOPED_TRACE(shape.width);
        screen().setNativeResolution(shape);
        ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DGuideNewPanel1::NAME); }, 3));
        game.stepSeconds(1);
        const std::string suffix = fmt::format("-{}x{}", shape.width, shape.height);
        game.savePicture("guide-finger-map" + suffix);
        for (const int tab : {DMainPanel::kEquipTab, DMainPanel::kShopTab}) {
            SCOPED_TRACE(tab);
            // The tab buttons are named upwards from n10, which is the map's own.
            game.tap(DMainPanel::NAME, fmt::format("m_btns/n{}", 10 + tab));
            ASSERT_TRUE(game.stepUntil([&] { return PanelMgr::GetPanel<DMainPanel>()->m_curTabIndex == tab; }, 2));
            game.stepSeconds(1);
            EXPECT_FALSE(PanelMgr::IsShow(DGuideNewPanel1::NAME));
            game.savePicture(fmt::format("guide-finger-tab{}{}", tab, suffix));

            game.tap(DMainPanel::NAME, "m_btns/n10");
            EXPECT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DGuideNewPanel1::NAME); }, 2));
            game.stepSeconds(1);
        }
    }
}

TEST(ChapterMapInTheLobby, TheGuidesFingerFollowsTheSignWhenTheWindowChangesShape) {
    auto game = playerGuidedToTheSign();
    ASSERT_TRUE(waitForTheMap(game));
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DGuideNewPanel1::NAME); }, 3));
    game.stepSeconds(1.5f);
    // Where the fingertip lies from the sign on the screen, which only the window's shape moves.
    const auto fromTheSign = [] {
        // The finger's pivot is its tip: pivot times size is that point within the finger, which
        // toScreen then carries to the screen.
        const auto& finger = *support::findWindow(DGuideNewPanel1::NAME)->as<DGuideNewPanel1>().TouchArea1;
        return finger.toScreen(finger.pivot() * finger.size()) -
               Vec2(Map::_camera->worldToScreen(Map::_sign->position()));
    };
    // As a share of the window, since pixels of two shapes cannot be compared. The 0.02 allowed
    // below is about 15 of 768 pixels across and 20 of 1024 down.
    const Vec2 before = fromTheSign() / screen().nativeResolution().toVector();

    screen().setNativeResolution({768, 1024});
    game.stepSeconds(0.5f);
    const Vec2 after = fromTheSign() / screen().nativeResolution().toVector();
    EXPECT_NEAR(after.x, before.x, 0.02f);
    EXPECT_NEAR(after.y, before.y, 0.02f);
}

// Where a cleared chapter opens, the plate that counts its stars for the helicopter reads whole under the lobby.
TEST(ChapterMapInTheLobby, ACompletedChapterShowsItsStarPlateBelowTheTopBar) {
    for (const int progress : {1012, 2015}) {
        SCOPED_TRACE(progress);
        support::inOwnProcess([progress] {
            auto game = returningPlayer(progress);
            // Two full lists, because the helper would put the fifteen stages of progress 2015 in
            // chapter 1's place.
            game.player().chapterStar = {std::vector<int>(12, 2), std::vector<int>(15, 2)};
            ASSERT_TRUE(waitForTheMap(game));
            game.stepSeconds(2);
            ASSERT_TRUE(Map::totalStar);
            const Rect plate = Map::totalStar->content().rootBounds();
            const Rect bar = PanelMgr::GetPanel("DMainTopPanel")->rootBounds();
            // Y grows downwards, so the plate's top edge must not lie above the bar's bottom edge.
            EXPECT_GE(plate.y, bar.max().y);
            // Above the helicopter's rotor, which it would otherwise hide.
            const Vec2 pad = ui::root().fromWorld(Map::_plane->position(), *Map::_camera);
            EXPECT_LT(plate.max().y, pad.y - 150);
        });
    }
}

// Edges that only touch do not overlap: with one ending at x 100 and the other starting there, 100
// < 100 is false.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

// At the first stages the next gift's sign stands where the side buttons are, or past the screen's edge, on a narrow
// screen; and a stage behind reaches under the tab bar on a tall one.
TEST(ChapterMapInTheLobby, ItsLabelsStayWholeBesideTheButtonsAndOnTheScreen) {
    for (const platform::PixelSize shape : {platform::PixelSize{540, 960}, {540, 1170}, {768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        support::inOwnProcess([shape] {
            auto game = returningPlayer(1003);
            // Set before the map is awaited, so that the labels are first laid out for this shape.
            screen().setNativeResolution(shape);
            ASSERT_TRUE(waitForTheMap(game));
            game.stepSeconds(2);

            std::vector<Rect> buttons;
            for (const char* side : {"ChapterReward", "n37"}) {
                // The two names only lead to their columns: the parent's children are all the
                // buttons on that side, and hidden ones cover nothing.
                for (const Handle<ui::Object>& button : support::childOf("DFightEnter", side).parent()->children()) {
                    if (button->isShown()) buttons.push_back(button->rootBounds());
                }
            }
            const float barTop = support::childOf("DMainPanel", "m_btns").rootBounds().y;
            const std::string sign = GlobalConfigManager::getContent("map_box_4");
            bool isSignSeen = false;
            for (const Handle<ui::Component>& label : ui::ScenePanel::stagesDrawn(false)) {
                // A label as large as the whole interface would overlap every button, so it is
                // left out along with the hidden ones.
                if (!label->isShown() || label->size() == ui::root().size()) continue;
                const Rect seen = label->rootBounds();
                for (const Rect& button : buttons) EXPECT_FALSE(overlaps(seen, button));
                EXPECT_LE(seen.max().y, barTop);
                // A label wholly past a side edge may stay there, but one partly in view must be
                // whole: from -200 to -50 passes, from -20 to 130 fails.
                if (seen.max().x > 0 && seen.x < ui::root().size().x) {
                    EXPECT_GE(seen.x, 0);
                    EXPECT_LE(seen.max().x, ui::root().size().x);
                }
                const std::vector<std::string> texts = support::visibleTexts(*label);
                isSignSeen |= std::ranges::find(texts, sign) != texts.end();
            }
            // Without this the test would also pass on a map that drew no labels at all.
            EXPECT_TRUE(isSignSeen);
        });
    }
}

}  // namespace
}  // namespace GameWorld
