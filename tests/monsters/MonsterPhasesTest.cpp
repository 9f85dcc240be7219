/*
 * Checks the rules by which a monster changes its behaviour: guard windows that open at once or
 * after damage, phases that fire on falling hit points, anger that builds from damage, and skill
 * lists that switch with time. Each test fills in config and state by hand and calls the one
 * method that evaluates them, so no fight has to run. Progress is kept in the monster between
 * calls, and that is what makes a phase fire once and in order.
 */
#include <gtest/gtest.h>

#include "frame/app/App.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Timers.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

using Mode = MonsterObject::EEludeMode;

// `val` is the damage the part has to take; 0 means there is nothing to wait for.
C_m_cfg_elud_head_part part(int val) {
    return {.val = val, .m = 1};
}

/// A head window with these start and end parts, open for `seconds` once it opens.
CfgRef<C_m_cfg_elud> headWindow(OrderedMap<std::string, C_m_cfg_elud_head_part> start,
                                OrderedMap<std::string, C_m_cfg_elud_head_part> end, int seconds) {
    CfgRef<C_m_cfg_elud_head> head;
    head.create();
    head->spart = CfgMap<std::string, C_m_cfg_elud_head_part>(std::move(start));
    head->epart = CfgMap<std::string, C_m_cfg_elud_head_part>(std::move(end));
    head->t = seconds;
    // Ends up in eludeNum when the window is prepared.
    head->num = 2;
    CfgRef<C_m_cfg_elud> elude;
    elude.create();
    elude->head = head;
    // The same settings serve two modes, so a test can tell that one window is prepared and the
    // other is not.
    elude->unreal = head;
    return elude;
}

class MonsterPhases : public testing::Test {
protected:
    MonsterPhases() { driver.stepUntil(App::IsInitialized); }

    support::Driver driver;
    Ref<MonsterObject> monster = makeRef<MonsterObject>();
};

TEST_F(MonsterPhases, AHeadWindowWithoutStartDamageIsOpenForItsTime) {
    // Both start parts have value 0, so initElude opens the window straight away and starts the
    // timer that will end it.
    monster->EludeCfg = headWindow({{"Head", part(0)}, {"Chest", part(0)}}, {{"Arm", part(0)}}, 5);
    monster->openelude = TextList({CfgText("head")});
    monster->initElude();
    EXPECT_TRUE(monster->isOpenElude(Mode::head));
    EXPECT_FALSE(monster->isOpenElude(Mode::unreal)) << "only the first window that the record has is prepared";
    EXPECT_FALSE(monster->waitingend.contains(Mode::head)) << "end parts of no value are left out";
    EXPECT_EQ(monster->eludeNum[Mode::head], 2);
    EXPECT_TRUE(monster->brokenDamage.contains(Mode::head));
    EXPECT_TRUE(timers().isPending(monster.get(), &MonsterObject::eludeTimeUp));
}

TEST_F(MonsterPhases, AWindowStaysShutUnlessTheEntryEnablesIt) {
    monster->EludeCfg = headWindow({{"Head", part(0)}}, {}, 5);
    // openelude is left empty, so the settings alone are not enough to open the window.
    monster->initElude();
    EXPECT_FALSE(monster->isOpenElude(Mode::head));
}

TEST_F(MonsterPhases, AWindowWithStartDamageWaitsForIt) {
    monster->EludeCfg = headWindow({{"Head", part(200)}}, {{"Arm", part(50)}}, 5);
    monster->openelude = TextList({CfgText("head")});
    monster->initElude();
    EXPECT_FALSE(monster->isOpenElude(Mode::head));
    ASSERT_TRUE(monster->waitingstart.contains(Mode::head));
    EXPECT_EQ(monster->waitingstart[Mode::head]->parts.at("Head").orig, 200);
    // Both entries refer to one object, so damage booked through either is seen through the other.
    // Separate copies would drift apart.
    EXPECT_EQ(monster->waitingstart[Mode::head], monster->brokenDamage[Mode::head]) << "one map, as designed";
    // The time runs from the opening, not from initElude, so no timer may be pending yet.
    EXPECT_FALSE(timers().isPending(monster.get(), &MonsterObject::eludeTimeUp));
}

TEST_F(MonsterPhases, ADodgeIsOpenWhileItsCountIsBelowOne) {
    monster->dodgeData[Mode::dodge] = 0;
    EXPECT_TRUE(monster->isOpenElude(Mode::dodge));
    monster->dodgeData[Mode::dodge] = 1;
    EXPECT_FALSE(monster->isOpenElude(Mode::dodge));
}

TEST_F(MonsterPhases, HitPointPhasesFireOneAtATimeInOrder) {
    MonsterCfg::C_m_cfg record;
    // Row 0 and slot 0 of each row are placeholders; then come the share of hit points and a
    // number. With 30 of 100 left, the share 0.3 is below both 0.7 and 0.4, so both rows are due
    // at once and the test can see that they still fire singly.
    record.hsk = FloatRows({FloatList(), FloatList({0, 0.7f, 301}), FloatList({0, 0.4f, 302})});
    monster->MonsterCfg = &record;
    // A straw boss: its rows name wave libraries, and these name none, so no skill needs casting here.
    monster->aiType = AiType::Bikini;
    monster->emergeEnd = true;
    monster->maxhp = 100;
    monster->_hp = 30;
    // A skill that still counts as running would block the first check.
    monster->isskillcomplete(true);
    // Any value but 0 will do, so that the reset checked below can be seen.
    monster->pskid = 5;

    monster->CheckHPSkill();
    EXPECT_EQ(monster->HpSkill.size(), 1u);
    EXPECT_TRUE(monster->HpSkill.contains(1));
    EXPECT_FALSE(monster->isskillcomplete());
    EXPECT_FALSE(monster->canAttack());
    EXPECT_EQ(monster->pskid, 0);

    monster->CheckHPSkill();
    EXPECT_EQ(monster->HpSkill.size(), 1u) << "nothing fires while the last skill runs";
    monster->isskillcomplete(true);
    monster->CheckHPSkill();
    EXPECT_TRUE(monster->HpSkill.contains(2));
    monster->isskillcomplete(true);
    // Both rows are used up, so this check starts nothing and the skill stays complete.
    monster->CheckHPSkill();
    EXPECT_TRUE(monster->isskillcomplete()) << "each row fires once";
}

TEST_F(MonsterPhases, AngerComesOnceEnoughDamageIsDone) {
    monster->anger2.create().val = 100;
    // The first call only loads the threshold: angerv becomes 100. Then 60 leaves 40, which is not
    // enough, and 50 more gives -10, which sets off the anger. The later 500 is ignored, so angerv
    // stays at -10.
    monster->checkAnger(0);
    EXPECT_EQ(monster->angerv, 100);
    monster->checkAnger(60);
    EXPECT_FALSE(monster->isangering);
    monster->checkAnger(50);
    EXPECT_TRUE(monster->isangering);
    monster->checkAnger(500);
    EXPECT_EQ(monster->angerv, -10) << "nothing changes once angry";
}

TEST_F(MonsterPhases, TimePhasesSwitchTheSkillsOnce) {
    C_c_lib_cfg_list_monsters entry;
    // After the placeholder, a row holds its start time and then the skills it brings: 101 and 102
    // from 0, and 103 from 10.
    entry.ts = FloatRows({FloatList(), FloatList({0, 0, 101, 102}), FloatList({0, 10, 103})});
    monster->chaptercfg = &entry;
    monster->skills = IntList({0, 1});
    monster->TimeRefreshSkill();
    EXPECT_EQ(monster->skills.items(), (std::vector<int>{0, 101, 102}));
    monster->lifetime = 9.9f;
    // The 7 is a marker: applying the first row a second time would replace the list and wipe it
    // out.
    monster->skills.edit().push_back(7);
    monster->TimeRefreshSkill();
    EXPECT_EQ(monster->skills.items(), (std::vector<int>{0, 101, 102, 7})) << "the same row is not applied again";
    // The start time itself counts: at 9.9 the second row is not yet due, at exactly 10 it is. Its
    // skills replace the list, so the marker goes too.
    monster->lifetime = 10;
    monster->TimeRefreshSkill();
    EXPECT_EQ(monster->skills.items(), (std::vector<int>{0, 103}));
}

TEST_F(MonsterPhases, ATimePhaseDuringAnImpositionChangesTheSavedList) {
    C_c_lib_cfg_list_monsters entry;
    entry.ts = FloatRows({FloatList(), FloatList({0, 0, 201})});
    monster->chaptercfg = &entry;
    monster->skills = IntList({0, 301});
    // While an imposition lasts, `skills` is the reduced list, `_origskill` the full one to
    // restore, and `_simmp` holds what is held back, here 501.
    monster->_origskill = IntList({0, 301, 501});
    monster->_simmp = IntList({0, 501});
    monster->TimeRefreshSkill();
    EXPECT_EQ(monster->skills.items(), (std::vector<int>{0, 301}));
    monster->RecoverSkillImpose();
    // The phase was written to the saved list, so recovery brings 201. Had it changed `skills`
    // alone, recovery would bring back 301 and 501 and the phase would be lost.
    EXPECT_EQ(monster->skills.items(), (std::vector<int>{0, 201}));
    EXPECT_TRUE(monster->_origskill.empty()) << "recovery leaves nothing saved";
    EXPECT_TRUE(monster->_simmp.empty());
}

}  // namespace
}  // namespace GameWorld
