#include <set>

#include <gmock/gmock.h>

#include "data/player/PlayerData.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/DataManager.h"
#include "screens/fight/DFightTopPanel.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr int kShopStage = 5;

/// The text of a counter of the fight's top bar, or empty while the bar is not up.
std::string counter(std::string_view path) {
    const Handle<DFightTopPanel> bar = PanelMgr::GetPanel<DFightTopPanel>();
    if (!bar || !bar->isReady() || !support::findWindow(DFightTopPanel::NAME)) return {};
    return support::childOf(DFightTopPanel::NAME, path).text();
}

// Stage 1-5's farmhands drop the shop's coins on a first clear; the player gathers them, and the bar counts them where
// the player can see it.
TEST(FightCounters, TheShopCoinsPickedUpInAStageShowOnTheirCounter) {
    support::FightStart fight({}, [](PlayerData& player) { player.chapterStar[0][kShopStage - 1] = 0; });
    GameWorld::Instance().destroyLoading();
    FightManager::enter(1, kShopStage, 1);
    ASSERT_TRUE(fight.stepUntil(support::FightStart::isInPlay, 60));
    std::set<std::string> shown;
    int most = 0;
    ASSERT_TRUE(fight.playUntil(
        [&] {
            fight.answerStageScreens();
            if (DataManager::fight) most = std::max(most, DataManager::fight->Money2);
            if (DataManager::fight && DataManager::fight->Money2 > 0 &&
                support::childOf(DFightTopPanel::NAME, "n63").isShownOnStage()) {
                shown.insert(counter("n63"));
            }
            return DataManager::fight && DataManager::fight->Money2 >= 20 && shown.size() >= 2;
        },
        120))
        << "shop coins gathered at most: " << most << ", counter shown as " << shown.size();
    EXPECT_EQ(counter("n63"), std::to_string(DataManager::fight->Money2));
}

}  // namespace
}  // namespace GameWorld
