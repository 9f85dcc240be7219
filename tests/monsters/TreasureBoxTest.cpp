// The treasure carrier shot down at each point of its leaving still opens its roulette.
#include <gtest/gtest.h>

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/TreasureBox.h"
#include "services/MobileAdsManager.h"
#include "support/game/MonsterKinds.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using support::KindCase;
using support::KindFight;

constexpr int kCarrier = 2501;

struct Leaving {
    const char* name;
    /// The moment of its leaving by time at which the player starts to fire.
    EAnimatorState state;
};

class ShotWhileLeaving : public testing::TestWithParam<Leaving> {};

TEST_P(ShotWhileLeaving, OpensTheRoulette) {
    const KindCase kind{.name = "Box", .monster = kCarrier, .stage = kCarrier};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    ChapterManager::setBoxLib(1);
    const Ref<MonsterObject> box = fight.nextLife(false, 30);
    ASSERT_TRUE(box);
    ASSERT_TRUE(fight.fightUntil([&] { return box->curState == GetParam().state; }, false, 30)) << "it starts to leave";
    EXPECT_EQ(box->box().leaveState, ELeaveState::Normal);
    ASSERT_TRUE(fight.fightUntil([&] { return box->box().leaveState == ELeaveState::Kill; }, true, 10))
        << "it is shot down before it has gone";
    EXPECT_TRUE(fight.fightUntil([] { return PanelMgr::IsShow("DFightBoxPanel"); }, false, 5)) << "the roulette opens";
}

INSTANTIATE_TEST_SUITE_P(Box, ShotWhileLeaving,
                         testing::Values(Leaving{"AsItStarts", EAnimatorState::Attack_start},
                                         Leaving{"AsItGlows", EAnimatorState::Attack_loop}),
                         [](const testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

// As the chapters bring it: a max wave whose row names a box library and entry brings the carrier when it ends; shot
// down, its roulette pays a prize, and the stage goes on when the roulette closes.
TEST(TreasureBox, ShotDownAfterAMaxWaveItsRoulettePaysAndTheStageGoesOn) {
    constexpr int kSproutWave = 2527;
    constexpr float kBoxLibrary1Entry1 = 1001;
    support::FightStart fight;
    auto& stage = GlobalConfigManager::ChapterCfg2()->cfg[support::kPlainChapter].list[1];
    stage.randlist = {};
    stage.reflist =
        FloatRows({FloatList{}, FloatList({0, float(kSproutWave), 1, 0, 0, 0, 0, 0, 0, 0, kBoxLibrary1Entry1})});
    const int before = support::boxPrizesHeld();
    ASSERT_TRUE(fight.enterStage(1));
    // The roulette spins for a rewarded video, which loads in its own time.
    ASSERT_TRUE(fight.idleUntil(MobileAdsManager::IsLoaded, 60)) << "a video is ready";
    ASSERT_TRUE(fight.playUntil([] { return PanelMgr::IsShow("DFightBoxPanel"); }, 90))
        << "the carrier comes and is shot";
    fight.stepSeconds(1);
    fight.tap("DFightBoxPanel", "n12");
    ASSERT_TRUE(fight.idleUntil([] { return !MobileAdsManager::isPlaying; }, 30)) << "its video is watched";
    ASSERT_TRUE(fight.idleUntil([] { return !PanelMgr::IsShow("DFightBoxPanel"); }, 30))
        << "the roulette spins and closes";
    EXPECT_GT(support::boxPrizesHeld(), before) << "its prize is paid";
    EXPECT_TRUE(fight.playUntil([] { return FightManager::fightResult; }, 60)) << "the stage goes on to its end";
}

}  // namespace
}  // namespace GameWorld
