#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "support/game/FightStart.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using support::FightStart;
using support::kPlainChapter;

TEST(FightPlay, APlayerWinsAPlainStageByTouchesAloneAndIsPaidOnce) {
    FightStart fight;
    const int power = fight.player().power;
    const int gold = fight.player().Money;
    ASSERT_TRUE(fight.enterStage(1));
    EXPECT_EQ(fight.player().power, power - GlobalConfigManager::ChapterCfg2()->cfg[kPlainChapter].power);

    // Where the player stood as each max wave began.
    std::vector<float> stands;
    const bool won = fight.playUntil(
        [&] {
            if (FightManager::CurMaxWave() > countOf(stands) && FightManager::CurMonsterNum() > 0) {
                stands.push_back(FightManager::_player->getCurPosition().z);
            }
            return FightManager::fightResult;
        },
        240);
    ASSERT_TRUE(won);
    EXPECT_TRUE(FightManager::Isresult);
    ASSERT_EQ(stands.size(), 3u);
    // The lane's walks: 4 up it, then 4 more.
    EXPECT_NEAR(stands[1] - stands[0], 4, 0.3f);
    EXPECT_NEAR(stands[2] - stands[0], 8, 0.3f);
    EXPECT_EQ(fight.player().chapter, kPlainChapter * 1000 + 1);

    // The success screen pays as it opens.
    ASSERT_TRUE(fight.stepUntil([&] { return fight.player().Money != gold; }, 10));
    EXPECT_TRUE(PanelMgr::IsShow("DFightSuccessPanel"));
    const int paid = fight.player().Money - gold;
    EXPECT_GE(paid, roundToInt(FightManager::LevelCfg->gold * 3));
    FightManager::result();
    fight.stepSeconds(3);
    FightManager::exit();
    fight.stepSeconds(2);
    EXPECT_EQ(fight.player().Money - gold, paid);
    EXPECT_FALSE(DataManager::fight);
}

}  // namespace
}  // namespace GameWorld
