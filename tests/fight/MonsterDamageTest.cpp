/*
 * Hits monsters with fixed damage and checks what reaches their hit points, the wave count, the
 * shared tally and the posture buffs. The helpers build a monster without a model, then add a
 * shield buff or a head part, and fake the contact that onTakeDamage() receives. Damage can be cut
 * down by an open window, a head part or a shield before it is taken off, and the death path must
 * count a monster only once. GameDriver is created first in each test, before any monster or node.
 */
#include <gmock/gmock.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/SharedHitPoints.h"
#include "fight/run/TalentManager.h"
#include "meta/DataManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/MonsterQteManager.h"
#include "platform/physics/Collider.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::kEmptyScene;

constexpr int kZombie = 1;
constexpr int kShieldBuff = 9;
constexpr int kGuardBuff = 2128;
constexpr int kRageBuff = 2130;

// Maximum and current hit points are both set to hp, so the monster starts at full health and the
// tests can work out shares from it.
Ref<MonsterObject> zombie(int hp) {
    const Ref<MonsterObject> monster = makeRef<MonsterObject>();
    monster->monsterid = kZombie;
    monster->MonsterCfg = &GlobalConfigManager::MonsterCfg2()->cfg[kZombie];
    monster->initBaseAtt(OrderedMap<int, int>{{100, hp}});
    monster->maxhp = hp;
    monster->setHp(hp);
    return monster;
}

/// A head pendant that takes every hit while its window is open, letting `dge` of the damage through.
void wearHeadPart(MonsterObject& monster, GameScripts::CfgByClass::MonsterCfg::C_m_cfg& row, float dge) {
    // The changes go into the caller's copy, which leaves the table's own row for kZombie as it
    // was for other users.
    row = GlobalConfigManager::MonsterCfg2()->cfg[kZombie];
    row.pend.create();
    row.pend->dge = dge;
    // The monster keeps a plain pointer to row, so the caller must keep row alive for as long as
    // the monster is being hit.
    monster.MonsterCfg = &row;
    CfgRef<C_m_cfg_elud_head> head;
    head.create();
    head->spart = CfgMap<std::string, C_m_cfg_elud_head_part>({{"Head", {.val = 0, .m = 1}}});
    head->t = 60;
    head->num = 1;
    head->dt = 1;
    CfgRef<C_m_cfg_elud> elude;
    elude.create();
    elude->head = head;
    monster.EludeCfg = elude;
    monster.openelude = TextList({CfgText("head")});
    // initElude() comes last, after EludeCfg and the openelude list that names the head have been
    // filled in.
    monster.initElude();
}

// Replaces whatever buffer component the monster had, so the shield is the only buff it holds
// afterwards.
void holdShield(MonsterObject& monster) {
    monster.bufferComponent = makeRef<BufferComponent>(&monster);
    monster.bufferComponent->AddBuff(kShieldBuff);
}

// The Collision holds plain pointers to the new node and its collider, and is usable only while
// that node exists.
Collision contactWith(std::string_view name) {
    Node& node = Node::create(std::string(name));
    Collider& collider = node.addComponent<BoxCollider>();
    return {.collider = &collider, .node = &node, .point = {0, 1, 5}};
}

TEST(MonsterDamage, AnOpenWindowLetsOnlyOneThroughOffItsParts) {
    GameDriver game({.scene = kEmptyScene});
    const Ref<MonsterObject> monster = zombie(100);
    MonsterQteManager::initQte(monster->objectGid, 1);
    const Collision spine = contactWith("Bip001 Spine1");
    EXPECT_TRUE(monster->onTakeDamage(nullptr, 40, &spine, nullptr));
    EXPECT_EQ(monster->hp(), 99);
    // A hit without a contact is also cut down to one point while the window is open.
    EXPECT_TRUE(monster->onTakeDamage(nullptr, 40, nullptr, nullptr));
    EXPECT_EQ(monster->hp(), 98);
    MonsterQteManager::destroy(monster->objectGid);
    // With the window destroyed the same hit counts in full: 98 - 40 = 58.
    EXPECT_TRUE(monster->onTakeDamage(nullptr, 40, &spine, nullptr));
    EXPECT_EQ(monster->hp(), 58);
}

TEST(MonsterDamage, AKillCountsOnceTowardTheWave) {
    GameDriver game({.scene = kEmptyScene});
    const Ref<MonsterObject> monster = zombie(30);
    const int before = FightManager::CurMonsterNum();
    EXPECT_TRUE(monster->onTakeDamage(nullptr, 50, nullptr, nullptr));
    EXPECT_TRUE(monster->isDead);
    // A dead monster refuses further hits, and the direct DeadHandle() call below must not lower
    // the wave count a second time either.
    EXPECT_FALSE(monster->onTakeDamage(nullptr, 50, nullptr, nullptr));
    monster->DeadHandle(nullptr, nullptr);
    EXPECT_EQ(FightManager::CurMonsterNum(), before - 1);
}

TEST(MonsterDamage, ASilentKillOfAShieldedMonsterStillTakesItOffTheWaveOnce) {
    GameDriver game({.scene = kEmptyScene});
    const Ref<MonsterObject> monster = zombie(30);
    holdShield(*monster);
    const int before = FightManager::CurMonsterNum();
    // setDead() has to kill even through a shield that would absorb an ordinary hit; otherwise the
    // monster would stay in the wave count.
    monster->setDead(nullptr);
    EXPECT_TRUE(monster->isDead);
    EXPECT_EQ(FightManager::CurMonsterNum(), before - 1) << "the shield took the hit, but the death path ran";
    monster->setDead(nullptr);
    monster->DeadHandle(nullptr, nullptr);
    EXPECT_EQ(FightManager::CurMonsterNum(), before - 1) << "once";
}

TEST(MonsterDamage, AShieldAbsorbsAHitAndAHeadPartLetsOnlyItsForcedShareThrough) {
    GameDriver game({.scene = kEmptyScene});
    const Collision spine = contactWith("Bip001 Spine1");
    {
        const Ref<MonsterObject> monster = zombie(100);
        holdShield(*monster);
        EXPECT_TRUE(monster->onTakeDamage(nullptr, 40, &spine, nullptr));
        EXPECT_EQ(monster->hp(), 100) << "the shield took it";
    }
    {
        const Ref<MonsterObject> monster = zombie(100);
        GameScripts::CfgByClass::MonsterCfg::C_m_cfg row;
        // The contact is on the spine, yet the head part still takes the hit, because an open part
        // stands in for the whole body.
        wearHeadPart(*monster, row, 0);
        ASSERT_TRUE(monster->isOpenElude(MonsterObject::EEludeMode::head));
        EXPECT_TRUE(monster->onTakeDamage(nullptr, 5000, &spine, nullptr));
        EXPECT_EQ(monster->hp(), 100) << "a part without a share lets nothing through, however hard the hit";
        EXPECT_FALSE(monster->isDead);
    }
    {
        const Ref<MonsterObject> monster = zombie(100);
        GameScripts::CfgByClass::MonsterCfg::C_m_cfg row;
        wearHeadPart(*monster, row, 0.5f);
        holdShield(*monster);
        // The part's share is worked out first: 45 * 0.5 = 22.5, which rounds to the even 22 and
        // leaves 100 - 22 = 78. The shield does not absorb this share.
        EXPECT_TRUE(monster->onTakeDamage(nullptr, 45, &spine, nullptr));
        EXPECT_EQ(monster->hp(), 78) << "half of 45, to even, passes the shield too";
    }
}

TEST(MonsterDamage, TheSharedTallyLosesOnlyTheHitPointsReallyLost) {
    GameDriver game({.scene = kEmptyScene});
    GameScripts::CfgByClass::C_c_lib_cfg_list_monsters entry;
    // tk matches key 1 of MonsterTotalCurHp, which ties this monster to the tally of 500.
    entry.tk = 1;
    SharedHitPoints::MonsterTotalCurHp = OrderedMap<int, int>{{1, 500}};
    const Ref<MonsterObject> monster = zombie(100);
    monster->chaptercfg = &entry;
    const Collision spine = contactWith("Bip001 Spine1");
    const auto tally = [] { return SharedHitPoints::MonsterTotalCurHp->at(1); };

    holdShield(*monster);
    monster->onTakeDamage(nullptr, 40, &spine, nullptr);
    EXPECT_EQ(tally(), 500) << "the shield took it all";
    // Without the shield the next hit lands in full, so monster and tally both lose 40.
    monster->bufferComponent->RemoveAll();
    monster->onTakeDamage(nullptr, 40, &spine, nullptr);
    EXPECT_EQ(tally(), 460);
    // The monster has 60 hit points left, so a hit of 500 takes only 60 from the tally: 460 - 60 =
    // 400.
    monster->onTakeDamage(nullptr, 500, &spine, nullptr);
    EXPECT_EQ(tally(), 400) << "no more than it had left";
}

TEST(MonsterDamage, EachPostureComesOnceWhenTheHitPointsFallToItsShare) {
    GameDriver game({.scene = kEmptyScene});
    const Ref<MonsterObject> monster = zombie(100);
    GameScripts::CfgByClass::MonsterCfg::C_m_cfg row = GlobalConfigManager::MonsterCfg2()->cfg[kZombie];
    // The second number of a row is a threshold in ten-thousandths of the maximum hit points, and
    // the third is the buff it brings. With a maximum of 100, 7000 means 70 and 3000 means 30. The
    // empty first row brings nothing.
    row.pt = IntRows{IntList{}, IntList{0, 7000, kGuardBuff}, IntList{0, 3000, kRageBuff}};
    monster->MonsterCfg = &row;
    monster->bufferComponent = makeRef<BufferComponent>(monster.get());
    BufferComponent& buffs = *monster->bufferComponent;
    // Sets the hit points directly and then runs the posture check by hand, so no damage rule
    // affects the values tested.
    const auto fallTo = [&](int hp) {
        monster->setHp(hp);
        monster->PostureHandle();
    };

    fallTo(80);
    EXPECT_FALSE(buffs.hasValid(kGuardBuff)) << "not yet down to 70 percent";
    // Reaching the threshold exactly is enough; the hit points need not fall below it.
    fallTo(70);
    EXPECT_TRUE(buffs.hasValid(kGuardBuff));
    EXPECT_FALSE(buffs.hasValid(kRageBuff));
    // Removing the buffs shows that the guard posture is remembered apart from its buff: at 60 it
    // is still under its threshold but does not return.
    buffs.RemoveAll();
    fallTo(60);
    EXPECT_FALSE(buffs.hasValid(kGuardBuff)) << "each threshold once per life";
    fallTo(20);
    EXPECT_TRUE(buffs.hasValid(kRageBuff));
}

}  // namespace
}  // namespace GameWorld
