#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "fight/run/FightData.h"
#include "frame/scenes/GameWorld.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "screens/lobby/DMainPanel.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr int kFourHours = 14400;

bool barIsReady() {
    return PanelMgr::IsShow("DMainTopPanel") && PanelMgr::GetPanel("DMainTopPanel")->isReady();
}

class MainMenuGuides : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.stepUntil(barIsReady, 10));
        GameWorld::Instance().destroyLoading();
    }

    /// Shows the menu as the first show of a run does, the last collection that long ago.
    void showFirstTime(int secondsAway, bool withGuide = false) {
        PanelMgr::hide(DMainPanel::NAME);
        game.step();
        if (withGuide) NewGuideManager::StartGuide(NewGuideManager::Type_Back_Checkpoint);
        DMainPanel::_online = true;
        game.player().place_gift = GlobalFunction::nowTime() - secondsAway;
        PanelMgr::ShowPanel(DMainPanel::NAME, true);
    }

    static bool isWelcomingBack() { return NewGuideManager::CurGuideType == NewGuideManager::Type_Online_Place; }

    support::FightStart game;
};

TEST_F(MainMenuGuides, APlayerBackAfterFourHoursIsShownTheOrchardOnceARun) {
    struct Case {
        const char* what;
        int secondsAway;
        bool withFight, withGuide, starts;
    };
    for (const Case& c : {Case{"four hours", kFourHours, false, false, true},
                          Case{"a second short", kFourHours - 1, false, false, false},
                          Case{"a fight to resume", kFourHours, true, false, false},
                          Case{"another lesson", kFourHours, false, true, false}}) {
        SCOPED_TRACE(c.what);
        DataManager::fight = nullptr;
        if (c.withFight) DataManager::fight = makeRef<FightData>();
        showFirstTime(c.secondsAway, c.withGuide);
        EXPECT_EQ(isWelcomingBack(), c.starts);
    }
    DataManager::fight = nullptr;
    showFirstTime(2 * kFourHours);
    EXPECT_TRUE(isWelcomingBack());

    // Only the first show of a run welcomes the player back.
    PanelMgr::hide(DMainPanel::NAME);
    game.step();
    PanelMgr::ShowPanel(DMainPanel::NAME, true);
    EXPECT_FALSE(isWelcomingBack());
}

TEST_F(MainMenuGuides, TheWayBackToAStageEndsAtATouchOfAButton) {
    NewGuideManager::StartGuide(NewGuideManager::Type_Back_Checkpoint);
    ASSERT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_Back_Checkpoint);
    game.tap("DMainTopPanel", "m_money2");
    EXPECT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_Null);
}

}  // namespace
}  // namespace GameWorld
