/*
 * Checks where getTargetpos sends a monster when several movements compete, and how a scripted
 * move is set up and cleared. State is written straight into one loose monster and the target is
 * read back without running a frame. Flags and points left by earlier steps of a test stay in
 * force, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Crab.h"
#include "monsters/kinds/TreasureBox.h"
#include "support/game/LooseMonster.h"

namespace GameWorld {
namespace {

using MonsterTarget = support::LooseMonster;

TEST_F(MonsterTarget, APushComesBeforeTheWalkAndTheWalkBeforeARun) {
    // Push, walk and run are switched on together and then off one by one from the strongest, so
    // each answer shows what ranks next.
    monster->way = {{1, 0, 5}, {2, 0, 3}};
    monster->isWaying = true;
    monster->isRunAway = true;
    monster->runAwayPos = {0, 0, 30};
    monster->repeling = true;
    monster->RepelPos = {-4, 0, 8};
    EXPECT_EQ(monster->getTargetpos(), Vec3(-4, 0, 8));
    monster->repeling = false;
    EXPECT_EQ(monster->getTargetpos(), Vec3(1, 0, 5));
    // Way points count from 0, with no placeholder in front.
    monster->wayIdx = 1;
    EXPECT_EQ(monster->getTargetpos(), Vec3(2, 0, 3));
    monster->isWaying = false;
    EXPECT_EQ(monster->getTargetpos(), Vec3(0, 0, 30));
    monster->isRunAway = false;
    monster->IsTransing = true;
    monster->transTarget = {3, 0, 3};
    EXPECT_EQ(monster->getTargetpos(), Vec3(3, 0, 3));
}

TEST_F(MonsterTarget, KindsGoWhereTheirOwnMoveTakesThem) {
    monster->monsterTYpe = MonsterKind::PasserBy;
    monster->fiextargetpos = {5, 0, 5};
    EXPECT_EQ(monster->getTargetpos(), Vec3(5, 0, 5));

    // The passer-by's point is still set, so the kind has to change back before aiType can decide.
    monster->monsterTYpe = MonsterKind::Ordinary;
    monster->aiType = AiType::Crab;
    monster->crab().CarbTargetPos = {1, 0, 1};
    EXPECT_EQ(monster->getTargetpos(), Vec3(1, 0, 1)) << "a crab always heads for its point";

    monster->aiType = AiType::TreasureBox;
    monster->box().targetBoxPos = {2, 0, 2};
    EXPECT_NE(monster->getTargetpos(), Vec3(2, 0, 2)) << "a box only while it may move";
    monster->box().boxCanMove = true;
    EXPECT_EQ(monster->getTargetpos(), Vec3(2, 0, 2));
}

TEST_F(MonsterTarget, AScriptedMoveStartsAtTheSummonPoint) {
    C_c_lib_cfg_list_monsters entry;
    entry.transp = 4;
    monster->chaptercfg = &entry;
    monster->position = {0, 0, 12};
    monster->sumParam = Vec3(2, 0, 20);
    // The two points trade roles: the place where the monster stood becomes its goal, and it is
    // moved to the summon point to start from there.
    monster->InitTrans();
    EXPECT_FALSE(monster->IsTransing) << "it starts moving only as it emerges";
    EXPECT_EQ(monster->transTarget, Vec3(0, 0, 12));
    EXPECT_EQ(monster->position, Vec3(2, 0, 20));
    EXPECT_EQ(monster->TransSpeed, 4);

    monster->SetTrans(true);
    monster->SetTrans(false);
    EXPECT_EQ(monster->TransSpeed, 0);
    EXPECT_EQ(monster->transTarget, kZero);
}

}  // namespace
}  // namespace GameWorld
