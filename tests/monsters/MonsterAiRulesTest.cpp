/*
 * Checks single rules of a monster's behaviour by writing its fields directly, calling one method,
 * and reading the fields back. The fixture supplies one monster and one player, and publishes the
 * player through the static FightManager::_player. Rules that depend on range move the monster
 * first, and the weak-point rule needs the driver to advance game time. Configuration rows are
 * built by hand inside the tests, so every threshold sits next to the calls that reach it.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fight/actors/PlayerObject.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillComponent.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

using testing::ElementsAre;
using State = EAnimatorState;
using Mode = MonsterObject::EEludeMode;

/// A monster and a player that stand in an empty world, with no fight around them.
class MonsterRules : public testing::Test {
protected:
    MonsterRules() {
        FightManager::_player = player;
        player->baseObject = Node::create("Player");
        monster->baseObject = Node::create("Monster");
    }
    // The static outlives the fixture, so it is cleared here, before the members are destroyed,
    // and no later test sees this player.
    ~MonsterRules() override { FightManager::_player = nullptr; }

    // Only the monster is placed; the player's node is never moved, so z equals the distance while
    // that node rests at the origin.
    void standAt(float distanceFromPlayer) { monster->baseObject->setPosition({0, 0, distanceFromPlayer}); }

    // Declared first, so it is constructed before the player and the monster and destroyed after
    // them.
    support::GameDriver driver{{.scene = support::kEmptyScene}};
    Ref<PlayerObject> player = makeRef<PlayerObject>();
    Ref<MonsterObject> monster = makeRef<MonsterObject>();
};

TEST_F(MonsterRules, ASecondImpositionTakesMoreAwayAndKeepsTheFirstList) {
    monster->skills = IntList{0, 11, 12, 13};
    monster->SetSkillImpose(IntList{0, 11});
    // The second list is taken from what the first one left: 0, 12, 13 becomes 0, 13. The 0 stays
    // although both lists name it.
    monster->SetSkillImpose(IntList{0, 12});
    EXPECT_THAT(monster->skills.items(), ElementsAre(0, 13));
    EXPECT_THAT(monster->_origskill.items(), ElementsAre(0, 11, 12, 13));

    // An empty list removes nothing and does not bring the original skills back.
    monster->SetSkillImpose(IntList{});
    EXPECT_THAT(monster->skills.items(), ElementsAre(0, 13));
}

TEST_F(MonsterRules, ASkillIsChosenInReachAndAWalkOutOfIt) {
    constexpr int kSwipe = 2075;  // reaches 3.5 m
    player->loadObject = player->baseObject;
    monster->skillComponent = makeRef<SkillComponent>(monster.get());
    // Resets position, list and index for each case. The index starts at 1 because entry 0 is the
    // placeholder. The result is a skill id, -1 when the skill is out of reach, or 0 when there is
    // nothing to cast.
    const auto choiceAt = [&](float distance, IntList skills) {
        standAt(distance);
        monster->skills = std::move(skills);
        monster->skillindex = 1;
        return monster->getNextSkill();
    };
    EXPECT_EQ(choiceAt(3, {0, kSwipe}), kSwipe);
    EXPECT_EQ(monster->skillindex, 1);
    EXPECT_EQ(choiceAt(6, {0, kSwipe}), -1);
    EXPECT_EQ(choiceAt(3, {0}), 0) << "only the placeholder";

    CloseUpManager::isRun = true;
    EXPECT_EQ(choiceAt(3, {0, kSwipe}), 0) << "nothing starts during a close-up";
    // The flag is static and would carry over into later tests; a failed EXPECT does not return,
    // so this line still runs.
    CloseUpManager::isRun = false;
}

TEST_F(MonsterRules, ADefencePoseComesWithTheHitThatReachesItsDamage) {
    MonsterCfg::C_m_cfg row;
    auto& keep = row.keep.create();
    keep.up.create() = {.d = 10, .mp = CfgMap<std::string, bool>({{"Head", true}})};
    keep.down.create() = {.d = 6, .mp = CfgMap<std::string, bool>({{"LeftThigh", true}})};
    // The monster is given the address of a local, so row must outlive the calls below.
    monster->MonsterCfg = &row;

    monster->UpdateKeepDamage("Bip001 L Thigh", 4);
    monster->UpdateKeepDamage("Bip001 Head", 9);
    // Spine1 is in neither map, so its 50 counts nowhere; 9 of 10 and 4 of 6 are both still short.
    monster->UpdateKeepDamage("Bip001 Spine1", 50);
    EXPECT_EQ(monster->CurDefense, State::Null);
    EXPECT_THAT(monster->damage, ElementsAre(9, 4));

    // 9 + 1 equals the limit of 10, and reaching it is enough. The upper sum stays at 10 while the
    // lower one drops from 4 to 0.
    monster->UpdateKeepDamage("Bip001 Head", 1);
    EXPECT_EQ(monster->CurDefense, State::Defense_Up);
    EXPECT_THAT(monster->damage, ElementsAre(10, 0));
}

TEST_F(MonsterRules, ADodgeOpensOnItsThirdHitOnlyWhileThePlayerIsFarEnough) {
    monster->EludeCfg.create().dodge.create() = {.val = 3, .num = 1, .m = 2, .dis = 5};
    // Reports a missing entry as -1, to keep it apart from 0, which means the dodge is open.
    const auto counter = [&] {
        const auto found = monster->dodgeData.find(Mode::dodge);
        return found == monster->dodgeData.end() ? -1 : found->second;
    };

    standAt(4);
    // At 4, nearer than dis = 5, the hit does not even create a counter.
    monster->eludeDodge(100);
    EXPECT_EQ(counter(), -1);

    standAt(8);
    for (const int left : {2, 1, 0}) {
        monster->eludeDodge(100);
        EXPECT_EQ(counter(), left);
    }
    // Ending the dodge uses up its one turn; 0 would read as open, so the counter goes.
    monster->eludeEnd(Mode::dodge, true, false);
    EXPECT_EQ(counter(), -1);
    // With num = 1 already spent, a further hit at a valid distance starts no new countdown.
    monster->eludeDodge(100);
    EXPECT_EQ(counter(), -1);
}

TEST_F(MonsterRules, ABossTakesOneLevelForEachTimeAndItsOwnCopyOfTheSkills) {
    MonsterCfg::C_m_cfg row;
    row.ai = CfgList<MonsterCfg::C_m_cfg_ai>(
        {{}, {.t = 5, .sk = {0, 21}}, {.t = 5, .sk = {0, 22}}, {.t = 9, .sk = {0, 23}}});
    monster->aileveljson = row.ai;
    monster->aiLeveled.emplace();

    // Time 6 has passed both entries with t = 5, and the later one wins, giving 22 rather than 21.
    monster->aitime = 6;
    monster->aiLevelCheck();
    EXPECT_THAT(monster->skills.items(), ElementsAre(0, 22));

    // If the list were shared with the configuration, this 99 would show up in entry 2, which is
    // checked last.
    monster->skills[1] = 99;
    monster->aitime = 10;
    monster->aiLevelCheck();
    EXPECT_THAT(monster->skills.items(), ElementsAre(0, 23));
    EXPECT_THAT(monster->aileveljson[2].sk.items(), ElementsAre(0, 22));
}

TEST_F(MonsterRules, AWalkAlongPointsEndsOnceAfterTheLastPoint) {
    monster->isWaying = true;
    monster->way = {{0, 0, 2}, {0, 0, 4}};
    // Each call stands for one arrival. The first moves the index to 1; the second moves it to 2,
    // one past the last point, and ends the walk.
    monster->translateComplete();
    EXPECT_TRUE(monster->isWaying);
    EXPECT_EQ(monster->wayIdx, 1);
    monster->translateComplete();
    EXPECT_FALSE(monster->isWaying);
    EXPECT_EQ(monster->wayIdx, 2);
}

TEST_F(MonsterRules, ABrokenWeakPointWindowLetsTheMonsterCastAgain) {
    monster->isskillcomplete(false);
    monster->onAnimatorEnd(State::Hit2);
    // The return is delayed: not yet after 0.5 s, but done by 1.5 s in total.
    driver.stepSeconds(0.5f);
    EXPECT_FALSE(monster->isskillcomplete());
    driver.stepSeconds(1);
    EXPECT_TRUE(monster->isskillcomplete());

    // A loop phase still to come returns through the end of its own attack instead.
    const auto other = makeRef<MonsterObject>();
    other->loopani = FightObject::Loopani{State::Attack_start, State::Attack_end};
    other->onAnimatorEnd(State::Hit2);
    driver.stepSeconds(2);
    EXPECT_FALSE(other->isskillcomplete());

    // A flinch while walking between casts neither returns nor restarts the last skill's cooldown.
    constexpr int kSwipe = 2075;
    const auto walker = makeRef<MonsterObject>();
    walker->skillComponent = makeRef<SkillComponent>(walker.get());
    walker->curSkill = kSwipe;
    walker->isskillcomplete(true);
    walker->onAnimatorEnd(State::Hit2);
    driver.stepSeconds(3);
    EXPECT_TRUE(walker->skillComponent->canPlay(kSwipe));
}

TEST_F(MonsterRules, OnlyTheFourWayDodgerJumpsAside) {
    const auto dodgesOf = [&](int aiType) {
        monster->aiType = aiType;
        monster->isInitized = monster->isInitedPosition = monster->emergeEnd = true;
        monster->pskid = -1;
        std::set<State> seen;
        // Collects the outcomes of many passes, since one pass shows only one direction. With four
        // equally likely directions, the chance of missing one in 200 passes is practically nil.
        for (int i = 0; i < 200; ++i) {
            // Reopens the dodge and returns to Idle, so that each pass chooses afresh. A pass that
            // did not dodge would leave Idle in the set and fail the exact match.
            monster->dodgeData[Mode::dodge] = 0;
            monster->curState = State::Idle;
            monster->aiUpdate();
            seen.insert(monster->curState);
        }
        return seen;
    };
    EXPECT_THAT(dodgesOf(AiType::Plain), testing::UnorderedElementsAre(State::Dodge_Left, State::Dodge_Right));
    EXPECT_THAT(dodgesOf(AiType::FourWayDodger),
                testing::UnorderedElementsAre(State::Dodge_Left, State::Dodge_Right, State::Dodge_Jump_Left,
                                              State::Dodge_Jump_Right));
}

TEST_F(MonsterRules, LightningSparesTheKindsThatWithstandItAndTheDead) {
    EXPECT_TRUE(monster->CanLightning());
    for (const int kind : {MonsterKind::LightningProof, MonsterKind::Cow, MonsterKind::ItemLayer}) {
        monster->monsterTYpe = kind;
        EXPECT_FALSE(monster->CanLightning()) << kind;
    }
    // Back to a kind that does not block lightning, so the next refusal can come only from the AI
    // type.
    monster->monsterTYpe = MonsterKind::Ordinary;
    monster->aiType = AiType::Thicket;
    EXPECT_FALSE(monster->CanLightning());
    monster->isWatch = true;
    EXPECT_TRUE(monster->CanLightning());
    // isWatch is still true here, so death overrides the permission it gave.
    monster->isDead = true;
    EXPECT_FALSE(monster->CanLightning());
}

}  // namespace
}  // namespace GameWorld
