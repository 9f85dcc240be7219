/*
 * Starts fights through FightManager and checks what the loading panel shows meanwhile: the scale
 * of its progress bar and its tip card. enterThePlainStage calls destroyLoading first and then
 * enters, and the tests step the fight until isShown answers true, since the panel can be read
 * only once it is ready. CurChapter and CurLevel are static, so the tip tests set them before they
 * enter.
 */
#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "platform/ui/ProgressBar.h"
#include "screens/lobby/DFightLoadingPanel.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

platform::ui::ProgressBar& bar() {
    // A cast to a reference throws when the child is of another type, so a changed layout fails
    // the test here.
    return dynamic_cast<platform::ui::ProgressBar&>(support::childOf("DFightLoadingPanel", "ProBar"));
}

bool isShown() {
    const Handle<DFightLoadingPanel> panel = PanelMgr::GetPanel<DFightLoadingPanel>();
    return panel && panel->isReady() && PanelMgr::IsShow(DFightLoadingPanel::NAME);
}

void enterThePlainStage(int level = 1) {
    GameWorld::Instance().destroyLoading();
    FightManager::enter(support::kPlainChapter, level, 1);
}

TEST(FightLoading, PreloadsAStageOnceARunAndOtherwiseStaysItsShortestTime) {
    support::FightStart fight;
    enterThePlainStage();
    ASSERT_TRUE(fight.stepUntil(isShown, 5));
    // The stage's one asset sets the pace.
    EXPECT_EQ(bar().max(), 1);
    EXPECT_TRUE(fight.stepUntil([] { return bar().value() == 1; }, 5));
    EXPECT_EQ(FightManager::_notPopPausePanel, 1);

    FightManager::exit();
    PanelMgr::hide("DFightLoadingPanel");
    EXPECT_EQ(FightManager::_notPopPausePanel, 0);
    fight.step(3);
    enterThePlainStage();
    ASSERT_TRUE(fight.stepUntil(isShown, 5));
    // A scale of 100 marks the timed bar, where the first run counted assets up to 1. Half of it
    // is filled after one second, so the whole takes about two.
    EXPECT_EQ(bar().max(), 100);
    fight.stepSeconds(1);
    EXPECT_NEAR(bar().value(), 50, 3);
}

TEST(FightLoading, ALaterFightOfTheRunPreloadsItsOwnStage) {
    support::FightStart fight;
    enterThePlainStage(1);
    ASSERT_TRUE(fight.stepUntil(isShown, 5));
    ASSERT_TRUE(fight.stepUntil(support::FightStart::isInPlay, 30));
    FightManager::exit();
    fight.step(3);
    // By now the world holds the level's scene id, which is no stage.
    enterThePlainStage(2);
    ASSERT_TRUE(fight.stepUntil(isShown, 5));
    EXPECT_EQ(bar().max(), 1);
}

TEST(FightLoading, ShowsATipOfTheStageEnteredBefore) {
    support::FightStart fight;
    FightManager::CurChapter = support::kPlainChapter;
    // Level 3 is left over here while level 1 is entered, so the tip has to come from the older
    // pair.
    FightManager::CurLevel = 3;
    enterThePlainStage();
    ASSERT_TRUE(fight.stepUntil(isShown, 5));
    EXPECT_THAT(support::visibleTexts("DFightLoadingPanel"),
                testing::Contains(GlobalConfigManager::getContent("loadTip_5")));
    EXPECT_TRUE(support::childOf("DFightLoadingPanel", "n6").isShownOnStage());
}

TEST(FightLoading, HasNoTipCardWithoutATip) {
    support::FightStart fight;
    GameWorld::Instance().destroyLoading();
    FightManager::CurChapter = 0;
    FightManager::CurLevel = 0;
    FightManager::enter(support::kPlainChapter, 1, 1);
    ASSERT_TRUE(fight.stepUntil(isShown, 5));
    EXPECT_EQ(support::childOf("DFightLoadingPanel", "n6").text(), "");
    EXPECT_FALSE(support::childOf("DFightLoadingPanel", "n6").isShownOnStage()) << "no empty card";
}

}  // namespace
}  // namespace GameWorld
