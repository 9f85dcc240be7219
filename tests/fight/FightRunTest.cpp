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

TEST(FightRun, EntersAPlainStageForItsStamina) {
    FightStart fight;
    const int power = fight.player().power;
    ASSERT_TRUE(fight.enterStage(1));
    EXPECT_EQ(fight.player().power, power - GlobalConfigManager::ChapterCfg2()->cfg[2].power);
    EXPECT_EQ(FightManager::CurChapter, 2);
    EXPECT_EQ(FightManager::CurLevel, 1);
    EXPECT_EQ(FightManager::CurMaxWave(), 1);
    ASSERT_TRUE(DataManager::fight);
    EXPECT_EQ(DataManager::fight->chapter, 2);
    EXPECT_TRUE(fight.stepUntil([] { return FightManager::CurMonsterNum() > 0; }, 10));
}

}  // namespace
}  // namespace GameWorld
