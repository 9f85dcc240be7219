/*
 * Plays the beginner guides and saves a picture at each point of interest. The lessons in the
 * fight start from enterFirstFight, which waits for the guide panel, while the finger tests start
 * from a player whose comguide is already set. The guide's state is static in NewGuideManager:
 * some tests wait for its index or type to change, and the last one writes that state by hand
 * before it shows the overlay.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/NewGuideManager.h"
#include "screens/lobby/DGuideNewPanel.h"
#include "screens/lobby/DGuideNewPanel1.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/Panels.h"
#include "support/game/Story.h"

namespace GameWorld {
namespace {

using Guide = NewGuideManager;

// Ends once the guide panel shows, with up to 60 seconds for that. The return type must stay void,
// because ASSERT_TRUE leaves the function with a plain return.
void enterFirstFight(support::GameDriver& game) {
    support::dismissStory(game);
    ::GameWorld::GameScripts::Scenes::GameWorld::Instance().destroyLoading();
    FightManager::enter(1, 1, 1);
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(DGuideNewPanel::NAME); }, 60));
}

TEST(Guides, TheAimingLessonOfTheFirstFight) {
    support::GameDriver game;
    enterFirstFight(game);
    game.stepSeconds(1);
    game.savePicture("guide_lesson_drag");
    EXPECT_THAT(support::layoutFaults(DGuideNewPanel::NAME), testing::IsEmpty());

    // Past the lookout, the pointer turns to face it from the other side.
    game.press({270, 480});
    GunManager::Instance().targetAngles.y = 45;
    game.stepSeconds(0.5f);
    game.savePicture("guide_lesson_mirrored");
    EXPECT_THAT(support::layoutFaults(DGuideNewPanel::NAME), testing::IsEmpty());
}

TEST(Guides, ThePraiseAfterTheFirstHit) {
    support::GameDriver game;
    enterFirstFight(game);
    game.press({270, 480});
    // The aim is written to the gun manager while the finger is still down, and the release comes
    // only after the guide index has reached 2.
    GunManager::Instance().targetAngles.y = 21;
    ASSERT_TRUE(game.stepUntil([] { return Guide::CurGuideIndex == 2; }, 10));
    game.release();
    game.stepSeconds(0.6f);
    game.savePicture("guide_lesson_praise");
}

TEST(Guides, TheLoopingSwipeHint) {
    support::GameDriver game;
    enterFirstFight(game);
    support::openPanel(game, "DguideMisicPanel", true);
    game.stepSeconds(0.7f);
    game.savePicture("guide_swipe_hint");
}

/// A player back in the lobby after winning the first fight.
void afterTheFirstFight(PlayerData& player) {
    player.comguide = true;
    player.guides[uint8_t(Guide::Type_Aim_Tree)] = true;
    player.chapter = stageKey(1, 1);
    player.chapterStar = {{2}};
}

// Gives the screen position of the finger's pivot, worked out anew on each call. Pivot times size
// is a local point, so a pivot of (0.5, 0.5) on a 100 by 80 finger gives (50, 40), which toScreen
// then maps. The result is empty while the overlay is absent or not ready, so wait for a value
// before using it.
std::optional<platform::Vec2> fingerTip() {
    const Handle<ui::Window> overlay = support::findWindow(DGuideNewPanel1::NAME);
    if (!overlay || !overlay->as<DGuideNewPanel1>().isReady()) return std::nullopt;
    const auto& finger = *overlay->as<DGuideNewPanel1>().TouchArea1;
    return finger.toScreen(finger.pivot() * finger.size());
}

TEST(Guides, TheFingerLeadsFromTheMapIntoTheSecondStage) {
    support::GameDriver game({}, afterTheFirstFight);
    ASSERT_TRUE(game.stepUntil([] { return Guide::CurGuideType == Guide::Type_EnterChapter_1_2; }, 20));
    ASSERT_TRUE(game.stepUntil([] { return fingerTip().has_value(); }, 5));
    game.stepSeconds(1.5f);
    game.savePicture("guide_finger_map");

    // The tap goes where the finger points, not to a named button, so the panel that opens shows
    // that the finger leads to the right place.
    game.tap(*fingerTip());
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DFightEnter2"); }, 5)) << "the tap reached stage 1-2";
    game.stepSeconds(1.5f);
    game.savePicture("guide_finger_level_detail");
    game.tap(*fingerTip());
    EXPECT_TRUE(game.stepUntil([] { return FightManager::isFighting; }, 5)) << "the start was where the finger was";
}

TEST(Guides, TheFingerOverABox) {
    support::GameDriver game({}, [](PlayerData& player) { player.comguide = true; });
    ::GameWorld::GameScripts::Scenes::GameWorld::Instance().destroyLoading();
    PanelMgr::showMsgBox(GlobalConfigManager::getContent("fight_12"), "", "", nullptr, nullptr, false, {});
    game.stepSeconds(1);
    const Rect button = support::childOf("DMessageBox", "m_ok").rootBounds();
    Guide::Step step;
    // The step's size is the button's plus 24 each way and its offset is the button's middle: a
    // 200 by 60 button gives a size of 224 by 84 and an offset of (100, 30).
    step.size = button.size() + Vec2(24, 24);
    step.offset = button.size() / 2.0f;
    step.fr = 0;
    Guide::CurStepCfg = &step;
    Guide::CurGuideIndex = 1;
    Guide::CurGuideType = Guide::Type_EnterChapter_1_2;
    PanelMgr::ShowPanel(DGuideNewPanel1::NAME, Params{button, true, Value()});
    game.stepSeconds(0.5f);
    game.savePicture("guide_finger_box");
}

}  // namespace
}  // namespace GameWorld
