#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/player/EquipData.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightData.h"
#include "frame/scenes/GameWorld.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "screens/lobby/DMainPanel.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "support/game/Player.h"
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

// The evolution lesson waits on the equipment tab's screen; the player turns to the orchard just as it starts.
TEST_F(MainMenuGuides, ALessonNeverPointsAtATabThatHasBeenLeft) {
    constexpr platform::Vec2 kScreen{540, 960};
    // Beside the starting pistol, the guns that the lesson's cells show once 2-2 is won.
    for (const int16_t gun : {201, 301, 201}) game.player().equip.push_back(platform::makeRef<EquipData>(gun, false));
    PlayerManager::reestNum();
    game.tap(DMainPanel::NAME, "m_btns/n12");
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("EquipmentMainPanel"); }, 5));
    game.stepSeconds(1);
    NewGuideManager::StartGuide(NewGuideManager::Type_Compose);
    game.stepSeconds(0.2f);
    game.tap(DMainPanel::NAME, "m_btns/n11");
    // It slides out of sight for a moment, but is no longer shown.
    EXPECT_FALSE(PanelMgr::IsShow("EquipmentMainPanel"));

    for (int frame = 0; frame < 120; ++frame) {
        game.step();
        const auto tip = support::Player::fingerTip();
        if (!tip || !NewGuideManager::CurStepCfg) continue;
        const std::string& screen = NewGuideManager::CurStepCfg->name;
        ASSERT_TRUE(PanelMgr::IsShow(screen)) << "the finger points into " << screen << " at frame " << frame;
        ASSERT_TRUE(tip->x >= 0 && tip->y >= 0 && tip->x <= kScreen.x && tip->y <= kScreen.y)
            << "the finger is off the screen at " << tip->x << ", " << tip->y;
    }

    // The way on is the equipment tab again, and on it the evolve button.
    ASSERT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_Compose);
    EXPECT_EQ(NewGuideManager::CurStepCfg->btn, "m_btns/n12");
    support::Player player(game);
    ASSERT_TRUE(
        player.lookUntil([] { return NewGuideManager::CurGuideIndex == 2 && support::Player::fingerTip(); }, 5));
    EXPECT_EQ(NewGuideManager::CurStepCfg->btn, "n32/Btn1");

    // Turned from while the finger shows, the tab takes the finger with it, and gives it back on the way back.
    game.tap(DMainPanel::NAME, "m_btns/n11");
    game.stepSeconds(1);
    EXPECT_FALSE(support::Player::fingerTip()) << support::Player::whatIsShown();
    game.tap(DMainPanel::NAME, "m_btns/n12");
    ASSERT_TRUE(game.stepUntil([] { return support::Player::fingerTip().has_value(); }, 2));
    game.stepSeconds(1);
    EXPECT_EQ(NewGuideManager::CurStepCfg->btn, "n32/Btn1");
    ASSERT_TRUE(player.followTheFinger());
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DEquipEvolutionPanel"); }, 2));

    // The same for a screen of its own that is closed halfway through the lesson.
    ASSERT_TRUE(player.lookUntil([] { return NewGuideManager::CurGuideIndex >= 4; }, 5));
    game.stepSeconds(1);
    ASSERT_TRUE(support::Player::fingerTip());
    game.tap("DEquipEvolutionPanel", "m_close");
    game.stepSeconds(1);
    EXPECT_FALSE(support::Player::fingerTip()) << support::Player::whatIsShown();
    game.tap("EquipmentMainPanel", "n32/Btn1");
    EXPECT_TRUE(game.stepUntil([] { return support::Player::fingerTip().has_value(); }, 2));
}

// The talents tab holds a tab of its own; the player turns from the talents to the gear, and the lesson of the
// talents' second visit starts there.
TEST_F(MainMenuGuides, ALessonNeverPointsIntoATabOfAHostThatHasGone) {
    constexpr const char* kTalents = "TalentSkillPanel";
    // The talents open at the second level.
    game.player().level = 2;
    PanelMgr::hide(DMainPanel::NAME);
    game.step();
    PanelMgr::ShowPanel(DMainPanel::NAME, true);
    ASSERT_TRUE(game.stepUntil(barIsReady, 5));
    game.stepSeconds(1);
    game.tap(DMainPanel::NAME, "m_btns/n13");
    ASSERT_TRUE(game.stepUntil([&] { return PanelMgr::IsShow(kTalents); }, 5));
    game.stepSeconds(1);
    game.tap(DMainPanel::NAME, "m_btns/n12");
    EXPECT_FALSE(PanelMgr::IsShow(kTalents)) << "its host is being left";
    game.stepSeconds(1);
    EXPECT_FALSE(PanelMgr::IsShow(kTalents)) << "its host has been hidden";

    NewGuideManager::StartGuide(NewGuideManager::Type_Talent_2);
    for (int frame = 0; frame < 120; ++frame) {
        game.step();
        if (!support::Player::fingerTip() || !NewGuideManager::CurStepCfg) continue;
        const std::string& screen = NewGuideManager::CurStepCfg->name;
        ASSERT_TRUE(PanelMgr::IsShow(screen)) << "the finger points into " << screen << " at frame " << frame;
    }
    ASSERT_TRUE(support::Player::fingerTip());
    EXPECT_EQ(NewGuideManager::CurStepCfg->btn, "m_btns/n13") << "the way on is the talents tab";
}

}  // namespace
}  // namespace GameWorld
