// The rules of the balloon boss, the dance, the pitaya, the grass-hider, the basket boss and the wandering kinds, on
// a monster outside a fight. Their behaviour in a running fight is in KindsTest.cpp.
#include <gtest/gtest.h>

#include "fight/run/FightManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Balloon.h"
#include "monsters/kinds/BasketBoss.h"
#include "monsters/kinds/Boomer.h"
#include "monsters/kinds/Garbage.h"
#include "monsters/kinds/Grape.h"
#include "monsters/kinds/GrassHider.h"
#include "monsters/kinds/Lemon.h"
#include "monsters/kinds/Pitaya.h"
#include "monsters/kinds/StrawDance.h"
#include "platform/core/Timers.h"
#include "platform/scene/Node.h"
#include "support/game/LooseMonster.h"

namespace GameWorld {
namespace {

// Exercises the kind-specific rules of a single monster by calling its methods directly and
// reading the kind state back. A test writes the configuration in record, sets the state that a
// running fight would have built up, then calls completion and countdown callbacks by hand instead
// of waiting for them. The order of calls therefore stands for the order of events, and each step
// relies on the state the previous one left. The fixture's base supplies the monster, its record
// and the timers. The dance test also switches on the static FightManager::isFighting and has to
// switch it off again.
class KindRules : public support::LooseMonster {
protected:
    // Matches on both this monster and the method, so a timer of another object does not count.
    bool pending(void (MonsterObject::*method)(const Value&)) const {
        return timers().isPending(monster.get(), method);
    }
};

TEST_F(KindRules, ABalloonBurstsWhenAHitTakesExactlyItsHitPoints) {
    // Two hits cover both sides of the limit: 50 - 20 leaves 30 and the balloon drifts on, then 30
    // - 30 leaves exactly 0, which already counts as burst.
    record.b_hp = 50;
    record.stay = 3;
    monster->balloon().CurBalluteHp = 50;
    monster->balloon().BalluteMoveIng = true;
    monster->canAttack(false);
    monster->BalluteHit(20);
    EXPECT_FLOAT_EQ(monster->balloon().CurBalluteHp, 30);
    EXPECT_TRUE(monster->balloon().BalluteMoveIng) << "a balloon with hit points left keeps drifting";

    // Queued by hand so that the burst has a countdown to cancel; the pending check below would
    // otherwise prove nothing.
    timers().add(3, 1, {monster.get(), &MonsterObject::BalluteCountDown});
    monster->BalluteHit(30);
    EXPECT_FLOAT_EQ(monster->balloon().CurBalluteHp, 0);
    EXPECT_FALSE(monster->balloon().BalluteMoveIng) << "a burst balloon stops the drift";
    EXPECT_FALSE(monster->balloon().CanBalluteMove);
    EXPECT_FALSE(pending(&MonsterObject::BalluteCountDown)) << "and the next one";

    // The boss cannot cast from a burst balloon, nor drift again until it has a new one.
    monster->isskillcomplete(true);
    // Rising is the only thing that changes between the two BalluteStartMove calls, so it alone
    // accounts for the refusal and then the start.
    monster->balloon().Rising = true;
    monster->BalluteStartMove();
    EXPECT_FALSE(monster->balloon().BalluteMoveIng) << "no drift while rising";
    monster->balloon().Rising = false;
    monster->BalluteStartMove();
    EXPECT_TRUE(monster->balloon().BalluteMoveIng);
    EXPECT_FALSE(monster->canAttack());
    // The target is checked as a range, not a value: at most m_r to either side of where the
    // monster stands.
    EXPECT_LE(std::abs(monster->balloon().BalluteMoveTarget.x - monster->position.x), record.m_r);
}

TEST_F(KindRules, ABalloonThatHasBeenLyingWeakGetsUpBeforeItBlowsANewOne) {
    monster->BlowBallute({});
    EXPECT_EQ(monster->curState, EAnimatorState::GetUpProne) << "the weak timer gives no boolean";
    // Set before the second call because a new balloon takes its hit points from b_hp, here 40.
    record.b_hp = 40;
    record.rising_h = 3;
    monster->BlowBallute(true);
    EXPECT_TRUE(monster->balloon().Rising);
    EXPECT_FLOAT_EQ(monster->balloon().CurBalluteHp, 40);
    EXPECT_FALSE(monster->canAttack());
}

TEST_F(KindRules, APitayaLosesChargeOnlyToTheGunTypesItsTableNames) {
    record.cpro = 20;
    record.mpro = 100;
    record.m_r = 2;
    // Indexed by gun type: type 2 takes sub[2] = 10, so a charge of 20 falls to 10 and then to 0.
    // Types 3 and 7 lie past the end of the list, and the entry for type 0 is 0.
    record.sub = IntList({0, 5, 10});
    // x and z are further apart than the radius of 2, so a target with its axes swapped would fail
    // the range checks below.
    monster->position = {10, 0, 4};
    monster->StartAccumukator(false);
    ASSERT_TRUE(monster->pitaya().PitayaIng);
    EXPECT_FLOAT_EQ(monster->pitaya().PitayaCurPro, 20);

    for (const int outside : {0, 3, 7}) monster->PitayaBeatHand(outside);
    EXPECT_FLOAT_EQ(monster->pitaya().PitayaCurPro, 20) << "gun types outside the list take nothing";
    monster->PitayaBeatHand(2);
    EXPECT_FLOAT_EQ(monster->pitaya().PitayaCurPro, 10);
    EXPECT_FALSE(monster->pitaya().PitayMoveIng);

    monster->PitayaBeatHand(2);
    EXPECT_FLOAT_EQ(monster->pitaya().PitayaCurPro, 0) << "the charge does not go below 0";
    EXPECT_FALSE(monster->pitaya().PitayaIng) << "it is broken";
    EXPECT_FALSE(monster->canAttack());
    ASSERT_TRUE(monster->pitaya().PitayMoveIng) << "and runs";
    const Vec3 to = monster->pitaya().PitayTargetPos;
    EXPECT_LE(std::abs(to.x - 10), 2) << "around its spawn point";
    EXPECT_LE(std::abs(to.z - 4), 2);

    // Type 1 has an entry of 5, so the table alone would not hold this hit back; what has changed
    // is that PitayaIng is now false.
    monster->PitayaBeatHand(1);
    EXPECT_FLOAT_EQ(monster->pitaya().PitayaCurPro, 0) << "a pitaya that does not charge takes no hits on its charge";

    C_c_lib_cfg_list_monsters entry;
    entry.m_r = 0.5f;
    // The entry's 0.5 competes with the record's 2, and the new target must keep to the tighter
    // range. The monster is given the address of a local, which is valid only inside this test
    // body.
    monster->chaptercfg = &entry;
    monster->PitayRandPos();
    EXPECT_LE(std::abs(monster->pitaya().PitayTargetPos.x - 10), 0.5f) << "its wave entry's radius comes first";
}

TEST_F(KindRules, ADanceOfOneSubWaveEndsRightAfterIt) {
    ChapterLibCfg::C_c_lib_cfg library;
    // Sub-waves are counted from index 1 here, so a list of two entries holds one sub-wave and
    // index 1 is already the last.
    library.list = CfgList<ChapterLibCfg::C_c_lib_cfg_list>({{}, {}});
    FightManager::isFighting = true;
    monster->dance().CurLibCfg = &library;
    monster->dance().DanceIng = true;
    monster->dance().List_CurIndex = 1;
    monster->dance().List_cfg = &library.list[1];
    monster->StartSummonMonster({});
    EXPECT_FALSE(monster->dance().DanceIng);
    EXPECT_TRUE(monster->canAttack());
    EXPECT_TRUE(monster->isskillcomplete());
    EXPECT_EQ(monster->dance().CurLibCfg, nullptr);
    EXPECT_FALSE(pending(&MonsterObject::checkMOnsterZero));

    // Replacing the list invalidates the old List_cfg pointer, and the end of the first dance has
    // cleared CurLibCfg, so the whole dance state is set up again below.
    library.list = CfgList<ChapterLibCfg::C_c_lib_cfg_list>({{}, {}, {}, {}});
    // Different delays show which entry set the timer. Moving to index 2 queues 5; the early step
    // to index 3 leaves that timer alone, so the interval read below is still 5 and not 9.
    library.list[2].ret = 5;
    library.list[3].ret = 9;
    monster->dance().CurLibCfg = &library;
    monster->dance().DanceIng = true;
    monster->dance().List_CurIndex = 1;
    monster->dance().List_cfg = &library.list[1];
    monster->StartSummonMonster({});
    EXPECT_EQ(monster->dance().List_CurIndex, 2);
    EXPECT_TRUE(pending(&MonsterObject::checkMOnsterZero)) << "an empty field brings the next at once";
    EXPECT_TRUE(timers().isPending(monster.get(), &MonsterObject::StartSummonMonster));
    monster->checkMOnsterZero({});
    EXPECT_EQ(monster->dance().List_CurIndex, 3) << "there is no monster left";
    const CallbackId next{monster.get(), &MonsterObject::StartSummonMonster};
    EXPECT_EQ(timers().intervalOf(next), 5.0f) << "the delay still pending brings the sub-wave after, in its own time";
    // Both timers are pending up to here, so this shows that clearing the dance cancels the field
    // check as well as the next sub-wave.
    monster->ClearnStraw();
    EXPECT_FALSE(pending(&MonsterObject::checkMOnsterZero));
    EXPECT_FALSE(timers().isPending(monster.get(), &MonsterObject::StartSummonMonster));
    // The flag is static and would carry over into later tests. The EXPECT checks above do not
    // stop the test, so this line is reached even when one fails.
    FightManager::isFighting = false;
}

TEST_F(KindRules, AGrassHiderWithNoGrassLeftSearchesAgain) {
    monster->grass().Predive = true;
    monster->grass().PreJump = true;
    // The monster itself serves as the target, giving the search a live object to let go of.
    monster->grass().target_grass = *monster;
    monster->isskillcomplete(true);
    monster->InteraStartWatch({});
    EXPECT_EQ(monster->grass().target_grass.gid(), 0);
    EXPECT_FALSE(monster->grass().target_grass);
    EXPECT_FALSE(monster->grass().Predive);
    EXPECT_FALSE(monster->grass().PreJump) << "a jump that never ends must not hold up the search";
    EXPECT_FALSE(monster->isskillcomplete());
    EXPECT_NE(monster->curState, EAnimatorState::Watch);
}

TEST_F(KindRules, ABasketBossWithNoRoomToDodgeEndsItsSeries) {
    Node& shell = Node::create("Shell");
    monster->baseObject = &shell;
    // One dodge step of 2 exceeds the limit of 1 on either side, so no dodge can start. Raising
    // the limit to 3 further down makes room for it.
    record.dodgedis = 2;
    record.dodgemaxdis = 1;
    record.stay = 4;
    monster->BasketBossAttackComplete();
    EXPECT_FALSE(monster->canAttack());
    EXPECT_TRUE(pending(&MonsterObject::BasketBossCountDown)) << "it waits before the first dodge";
    monster->BasketBossCountDown({});
    EXPECT_FALSE(monster->basket().BasketBossDodgeIng) << "neither side is allowed, so the series ends at once";
    EXPECT_TRUE(monster->canAttack()) << "and it may attack again";
    EXPECT_TRUE(monster->isskillcomplete());

    record.dodgemaxdis = 3;
    monster->BasketBossCountDown({});
    EXPECT_TRUE(monster->basket().BasketBossDodgeIng);
    // The count holds the dodges still to come after the current one: 2 now, 0 while the third is
    // under way. Only the third completion ends the series.
    EXPECT_EQ(monster->basket().BasketBossDodgeCount, 2);
    EXPECT_FLOAT_EQ(length(monster->basket().BasketBossMoveTarget), 2) << "one dodge step to a side";
    EXPECT_FALSE(monster->canAttack());
    monster->BasketBossDodgeComplete();
    monster->BasketBossDodgeComplete();
    EXPECT_EQ(monster->basket().BasketBossDodgeCount, 0);
    EXPECT_TRUE(monster->basket().BasketBossDodgeIng);
    monster->BasketBossDodgeComplete();
    EXPECT_FALSE(monster->basket().BasketBossDodgeIng) << "three dodges make a series";
    EXPECT_TRUE(monster->canAttack());
}

TEST_F(KindRules, TheWanderingKindsWalkAroundTheirSpawnPoint) {
    record.m_r = 1.5f;
    record.stay = 2;
    monster->position = {-6, 0, 3};
    // Tests a square around the spawn point (-6, 3), not a circle: each axis may be off by up to
    // 1.5, and the height must be exactly 0.
    const auto near = [this](Vec3 to) { return std::abs(to.x + 6) <= 1.5f && std::abs(to.z - 3) <= 1.5f && to.y == 0; };

    // The arrival is handled according to aiType, so it has to be set before translateComplete is
    // called.
    monster->aiType = AiType::Garbage;
    monster->garbage().CanGarbageMove = true;
    monster->GarbageAttackComplete();
    EXPECT_TRUE(monster->garbage().GarbageMoveIng);
    EXPECT_TRUE(near(monster->garbage().GarbageMoveTarget));
    EXPECT_FALSE(monster->canAttack());
    monster->translateComplete();
    EXPECT_TRUE(monster->canAttack()) << "the arrival ends the garbage's move";
    EXPECT_FALSE(monster->garbage().GarbageMoveIng);
    // Attacking is switched off by hand while GarbageMoveIng is already false, so an arrival that
    // wrongly ended a move would show by switching it on again.
    monster->canAttack(false);
    monster->translateComplete();
    EXPECT_FALSE(monster->canAttack()) << "an arrival outside its move is not the end of one";

    monster->aiType = AiType::Grape;
    monster->UpdateRangeMonsterEffect();
    EXPECT_TRUE(monster->grape().GrapeMoveIng) << "a grape starts its life wandering";
    EXPECT_TRUE(near(monster->grape().GrapeMoveTarget));
    monster->translateComplete();
    EXPECT_TRUE(monster->grape().CanGrapeIdle) << "the arrival ends the grape's move";
    // The same call that started the walk now queues the rest, because the arrival has set
    // CanGrapeIdle.
    monster->UpdateRangeMonsterEffect();
    EXPECT_TRUE(pending(&MonsterObject::GrapeCountDown)) << "it rests before the next walk";
}

TEST_F(KindRules, EveryLifeStartsFreeOfTheLastOnesKindState) {
    // Each field is first moved away from the value expected after the reset, since a field
    // already holding it would pass without being reset. fScale is the exception: its 0.55 must
    // survive.
    monster->boomer().bTrigBoomer = true;
    monster->boomer().bCheckGround = true;
    monster->boomer().fScale = 0.55f;
    monster->grape().CanGrapeMove = false;
    monster->grape().listRangeBuffMo.push_back(*monster);
    monster->lemon().LemonStop = true;
    monster->lemon().ShieldBack = false;
    // The checks look only at the state after all three calls, so they do not tell which call
    // restores which field.
    monster->ClearGrape();
    monster->ClearLemon();
    monster->resetLife();
    EXPECT_FALSE(monster->boomer().bTrigBoomer) << "a reused monster can be hit by a boomer again";
    EXPECT_FALSE(monster->boomer().bCheckGround) << "a reused boomer tests for its landing again";
    EXPECT_FLOAT_EQ(monster->boomer().fScale, 0.55f) << "the object keeps the ray that a tilted landing gave it";
    EXPECT_TRUE(monster->grape().CanGrapeMove) << "a reused grape wanders";
    EXPECT_TRUE(monster->grape().listRangeBuffMo.empty());
    EXPECT_FALSE(monster->lemon().LemonStop) << "a reused lemon walks";
    EXPECT_TRUE(monster->lemon().ShieldBack) << "with its shield on its back";
}

}  // namespace
}  // namespace GameWorld
