#include <gtest/gtest.h>

#include "meta/ChapterManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScenePanel.h"
#include "support/game/ChapterMap.h"
#include "support/game/ChapterScreens.h"

namespace GameWorld {
namespace {

// The plate's height in UI units and the length of a unit, as the map's plates are made.
constexpr float kPlateHeight = 150;
constexpr float kPlateUnit = 0.0085f;
// From the arrow's node down to the tip of its head.
constexpr float kArrowTip = 0.75f;

// Plates are drawn over the world, so an arrow that reaches down into one is hidden behind it.
TEST(NextStageArrow, BobsClearAboveTheNextStagesNamePlate) {
    constexpr int kCleared = 2;
    support::GameDriver game({}, [](PlayerData& player) {
        support::returningPlayer(1000 + kCleared)(player);
        player.chapterStar = {support::starsOfCleared(kCleared)};
    });
    ASSERT_TRUE(support::waitForTheLobbyMap(game));
    game.stepSeconds(1);
    ASSERT_TRUE(ChapterManager::_effect);
    const Handle<ui::ScenePanel> plate = valueOr(ChapterManager::_ui, kCleared);
    ASSERT_TRUE(plate && plate->node().isActive());
    const Node& arrow = ChapterManager::_effect->child("Arrow");
    const Camera& camera = *ChapterManager::_camera;

    for (int moment = 0; moment < 12; ++moment) {
        game.stepSeconds(0.1f);
        const Node& plateNode = plate->node();
        const Vec3 plateTop =
            plateNode.position() + camera.node().up() * (kPlateHeight / 2 * kPlateUnit * plateNode.scale().y);
        const Vec3 tip = arrow.position() - Vec3(0, kArrowTip * arrow.scale().y, 0);
        EXPECT_GT(camera.worldToScreen(tip).y, camera.worldToScreen(plateTop).y) << "at " << moment;
    }
}

}  // namespace
}  // namespace GameWorld
