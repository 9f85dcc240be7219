#include <gtest/gtest.h>

#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "frame/app/Launcher.h"
#include "platform/assets/Assets.h"
#include "support/game/GameDriver.h"
#include "support/game/Story.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr Vec3 kEye{0, 1.6f, 0};

// Nothing in the fight's flow starts the aircraft opening, so this is where it is seen.
TEST(Aircraft, TheOpeningsPlaneFliesOverTheLevelAndTheViewFollowsIt) {
    support::GameDriver game;
    assets().loadSceneNow("Levels_1");
    game.step(10);
    // Only the fight's view: no start-up picture, no story, no lobby.
    if (const Handle<Node> picture = Launcher::Instance()->node().find("ui")) picture->setActive(false);
    // A new player's story comes up once loading is over, over everything: wait for it to put it away.
    support::dismissStory(game);
    for (const char* panel : {"DMainPanel", "DLoadingPanel"}) PanelMgr::hide(panel);
    FightManager::isFighting = true;
    CloseUpManager::MainCameraCM1->setPosition(kEye);
    CloseUpManager::MainCameraCM1->lookAt({0, 1.2f, 10});
    game.step(10);

    FightManager::Videos();
    ASSERT_TRUE(game.stepUntil([] { return FightManager::invideos; }, 5));
    EXPECT_TRUE(FightManager::playableDirector);
    EXPECT_TRUE(CloseUpManager::isRun);
    game.stepSeconds(1.5f);
    const support::Screenshot overhead = game.savePicture("aircraft-overhead");
    game.stepSeconds(2.5f);
    EXPECT_GT(game.savePicture("aircraft-away").differenceFrom(overhead), 0.02f);
}

}  // namespace
}  // namespace GameWorld
