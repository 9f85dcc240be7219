#include <gmock/gmock.h>

#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using support::FightStart;

constexpr int kLevel = 2;

/// Leaves a stage of the plain chapter half played, as a player who is called away.
void leaveAFightUnfinished() {
    support::inOwnProcess([] {
        FightStart fight;
        ASSERT_TRUE(fight.enterStage(kLevel));
        fight.stepSeconds(2);
        fight.background();
        ASSERT_TRUE(exists(DataManager::fightFilePath()));
    });
}

/// Starts the game again, and answers the lobby's offer with one of the box's buttons.
void answerTheOffer(FightStart& fight, std::string_view button) {
    ASSERT_TRUE(fight.stepUntil(
        [] { return PanelMgr::IsShow("DMessageBox") && !support::visibleTexts("DMessageBox").empty(); }, 30));
    EXPECT_THAT(support::visibleTexts("DMessageBox"), testing::Contains("You left a fight unfinished. Go back to it?"));
    fight.stepSeconds(0.5f);
    fight.tap("DMessageBox", button);
}

TEST(ResumeOffer, TakenItGoesBackIntoTheStoredFight) {
    leaveAFightUnfinished();
    FightStart fight;
    answerTheOffer(fight, "m_ok");
    ASSERT_TRUE(fight.stepUntil(&FightStart::isInPlay, 60));
    EXPECT_EQ(FightManager::CurChapter, support::kPlainChapter);
    EXPECT_EQ(FightManager::CurLevel, kLevel);
}

TEST(ResumeOffer, DeclinedTheRecordIsGoneAndTheLobbyStays) {
    leaveAFightUnfinished();
    FightStart fight;
    answerTheOffer(fight, "m_cancel");
    fight.stepSeconds(1);
    EXPECT_FALSE(DataManager::fight);
    EXPECT_FALSE(exists(DataManager::fightFilePath()));
    EXPECT_FALSE(FightManager::isFighting);
    EXPECT_TRUE(PanelMgr::IsShow("DMainPanel"));
}

}  // namespace
}  // namespace GameWorld
