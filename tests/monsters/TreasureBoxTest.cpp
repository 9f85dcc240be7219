// The treasure carrier shot down at each point of its leaving still opens its roulette.
#include <gtest/gtest.h>

#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "monsters/MonsterObject.h"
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
    EXPECT_EQ(box->box.leaveState, ELeaveState::Normal);
    ASSERT_TRUE(fight.fightUntil([&] { return box->box.leaveState == ELeaveState::Kill; }, true, 10))
        << "it is shot down before it has gone";
    EXPECT_TRUE(fight.fightUntil([] { return PanelMgr::IsShow("DFightBoxPanel"); }, false, 5)) << "the roulette opens";
}

INSTANTIATE_TEST_SUITE_P(Box, ShotWhileLeaving,
                         testing::Values(Leaving{"AsItStarts", EAnimatorState::Attack_start},
                                         Leaving{"AsItGlows", EAnimatorState::Attack_loop}),
                         [](const testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace GameWorld
