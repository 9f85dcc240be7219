/*
 * Writes config values by hand into a loose monster's record or chapter entry, runs the kind's own
 * set-up through initBoxMonster or initKindByType, and reads back what it left behind. Results
 * show up in the monster's fields, in getTargetpos and in the shared timers. Config has to be
 * written before the set-up call, since that call turns it into delays, points and pending timers.
 */
#include <gtest/gtest.h>

#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/TreasureBox.h"
#include "platform/core/Timers.h"
#include "support/game/LooseMonster.h"

namespace GameWorld {
namespace {

using MonsterKinds = support::LooseMonster;

TEST_F(MonsterKinds, ATreasureBoxReadsItsTwoLeaveDelaysFromOneNumber) {
    // One number packs both delays: the thousands give 2 seconds, and the 5 that remains is read
    // as tenths, 0.5 seconds.
    record.Watch_s = 2005;
    record.Watch_e = 4;
    monster->initBoxMonster();
    EXPECT_FLOAT_EQ(monster->box().normalLeaveTime, 2.0f);
    EXPECT_FLOAT_EQ(monster->box().killLeaveTime, 0.5f);
    EXPECT_EQ(monster->box().leaveState, ELeaveState::Null);
    EXPECT_TRUE(timers().isPending(monster.get(), &MonsterObject::startLeave));
}

TEST_F(MonsterKinds, ATreasureBoxNeverRoamsToThePointItStandsOn) {
    C_c_lib_cfg_list_monsters entry;
    // Slot 0 is a placeholder. The box stands on slot 1, so that counts as its last point and slot
    // 2 is the sole candidate for the first draw.
    entry.randps = CfgList<Vec3>({{50, 0, 50}, {0, 0, 10}, {4, 0, 10}});
    monster->chaptercfg = &entry;
    monster->position = {0, 0, 10};
    monster->initBoxMonster();
    ASSERT_EQ(monster->box().lastRandIndex, 1);
    for (int i = 0; i < 10; ++i) {
        monster->boxRandPos({});
        EXPECT_TRUE(monster->box().boxCanMove);
        // With two real points and the last one left out, the random draw has one outcome: slot 2
        // on even rounds, slot 1 on odd ones.
        EXPECT_EQ(monster->box().lastRandIndex, i % 2 == 0 ? 2 : 1)
            << "the last point is left out, the placeholder too";
        EXPECT_EQ(monster->box().targetBoxPos.x, monster->box().lastRandIndex == 2 ? 4 : 0);
    }
    monster->box().leaveState = ELeaveState::Normal;
    // Cleared by hand, so a true afterwards could only come from boxRandPos.
    monster->box().boxCanMove = false;
    monster->boxRandPos({});
    EXPECT_FALSE(monster->box().boxCanMove) << "a leaving box stays";
}

TEST_F(MonsterKinds, ACowEatsAgainAfterEachWait) {
    record.mt = MonsterKind::Cow;
    // After the placeholder come the shortest and longest wait, 3 and 5.
    record.eat = IntList({0, 3, 5});
    monster->monsterTYpe = MonsterKind::Cow;
    monster->initKindByType();
    EXPECT_TRUE(timers().isPending(monster.get(), &MonsterObject::MonsterEat));
    const float first = *timers().intervalOf({monster.get(), &MonsterObject::MonsterEat});
    EXPECT_GE(first, 3);
    EXPECT_LE(first, 5);
    // The timer from the set-up must go first, or the checks below would find it and not one
    // started by MonsterEat.
    timers().remove(monster.get(), &MonsterObject::MonsterEat);
    monster->isDead = true;
    monster->MonsterEat({});
    EXPECT_FALSE(timers().isPending(monster.get(), &MonsterObject::MonsterEat)) << "a dead cow stops eating";
    monster->isDead = false;
    monster->MonsterEat({});
    EXPECT_TRUE(timers().isPending(monster.get(), &MonsterObject::MonsterEat));
}

TEST_F(MonsterKinds, AHelicopterStartsAtItsFirstFlightPoint) {
    record.flymove = CfgList<Vec3>({{}, {3, 8, 20}, {0, 8, 12}, {-3, 8, 6}});
    monster->monsterTYpe = MonsterKind::Helicopter;
    monster->initKindByType();
    EXPECT_EQ(monster->position, Vec3(3, 8, 20));
    EXPECT_EQ(monster->getTargetpos(), Vec3(0, 8, 12)) << "it heads for the second";

    // The placeholder counts as one of the two, so there is a start but nothing to fly to.
    record.flymove = CfgList<Vec3>({{}, {3, 8, 20}});
    monster->initKindByType();
    EXPECT_EQ(monster->getTargetpos(), kZero) << "two points give no target";
}

TEST_F(MonsterKinds, AnAirdropFallsItsDropDistance) {
    // Height 9 less a drop of 7 gives a landing height of 2; x and z stay.
    record.dropdis = 7;
    monster->monsterTYpe = MonsterKind::Airdrop;
    monster->position = {1, 9, 6};
    monster->initKindByType();
    EXPECT_EQ(monster->DropPos, Vec3(1, 2, 6));
    EXPECT_EQ(monster->getTargetpos(), Vec3(1, 2, 6));
}

}  // namespace
}  // namespace GameWorld
