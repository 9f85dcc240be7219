/*
 * Puts one zombie prefab on the lane, runs a close-up on it and compares the picture before with
 * the picture after. The main camera and the fighting flag are shared state, so both are set
 * before anything is photographed. The test ends by restoring the view and waiting until the
 * close-up manager reports that it has stopped.
 */
#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "frame/app/Launcher.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "support/game/GameDriver.h"
#include "support/game/Story.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr int kBossEntry = 2125;
constexpr Vec3 kEye{0, 1.6f, 0};

TEST(CloseUp, TheViewSwingsInOnAZombieThatWalksUp) {
    support::GameDriver game;
    assets().loadSceneNow("Levels_1");
    // Only the fight's view: no start-up picture, no lobby.
    if (const Handle<Node> picture = Launcher::Instance()->node().find("ui")) picture->setActive(false);
    // A new player's story comes up once loading is over, over everything: wait for it to put it away.
    support::dismissStory(game);
    for (const char* panel : {"DMainPanel", "DLoadingPanel"}) PanelMgr::hide(panel);
    FightManager::isFighting = true;
    CloseUpManager::MainCameraCM1->setPosition(kEye);
    CloseUpManager::MainCameraCM1->lookAt({0, 1.2f, 10});

    Node& root = assets().get<Template>("Actor/Prefabs/Monster/7/A_P_Monster_7_Root.prefab")->instantiate();
    root.setPosition({0.6f, 0, 7});
    root.setEulerAngles({0, 200, 0});
    Node& body = root.child(0);
    body.component<Animator>().play("Walk", 0, 0.3f);
    game.step(30);
    const support::Screenshot before = game.savePicture("closeup-before");

    CloseUpManager::Closer(&body, kBossEntry, Value(), nullptr, false, true, true);
    // The wait is read from the same config entry that drives the close-up, plus 0.3 s, so the
    // picture keeps pace if that time is changed.
    game.stepSeconds(GlobalConfigManager::CloseUpCfg()->cfg[kBossEntry].time_s + 0.3f);
    EXPECT_GT(game.savePicture("closeup-boss-entry").differenceFrom(before), 0.05f);
    EXPECT_FALSE(PanelMgr::IsShow("DOpeningPanel")) << "nothing but the fight's view";

    CloseUpManager::Restore();
    // The run flag is polled after Restore for up to 5 s, so the test doesn't end with a close-up
    // still running.
    ASSERT_TRUE(game.stepUntil([] { return !CloseUpManager::isRun; }, 5));
}

}  // namespace
}  // namespace GameWorld
