#include <gtest/gtest.h>

#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "screens/lobby/DFightLoadingPanel.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

TEST(FightLoadingPicture, CoversTheWayIntoTheOrchard) {
    support::FightStart fight;
    // The tip is the stage's that was entered before, so this is the second entry of the run, after stage 1-1.
    FightManager::CurChapter = 1;
    FightManager::CurLevel = 1;
    // Preloaded before, so it stays its shortest time.
    DFightLoadingPanel::preloadeddic[support::kPlainChapter * 1000 + 1] = true;
    GameWorld::Instance().destroyLoading();
    FightManager::enter(support::kPlainChapter, 1, 1);
    ASSERT_TRUE(fight.stepUntil([] { return PanelMgr::IsShow("DFightLoadingPanel"); }, 5));
    fight.stepSeconds(0.8f);
    EXPECT_THAT(support::layoutFaults("DFightLoadingPanel"), testing::IsEmpty());
    EXPECT_EQ(support::visibleTexts("DFightLoadingPanel").size(), 2u);
    fight.savePicture("fight-loading");
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

TEST(DeploymentPicture, OffersTwoPlacesFromAbove) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(3));
    fight.stepSeconds(1);
    FightManager::startDeploy(1);
    fight.stepSeconds(2);
    fight.savePicture("deployment-choice");
}

}  // namespace
}  // namespace GameWorld
