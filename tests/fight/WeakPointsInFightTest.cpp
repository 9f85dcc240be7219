#include <gmock/gmock.h>

#include "fight/components/AnimatorComponent.h"
#include "fight/components/ObjectByGidComponent.h"
#include "fight/components/PendantController.h"
#include "fight/components/PuppetComponent.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillComponent.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "monsters/MonsterObject.h"
#include "monsters/MonsterQteManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"
#include "support/game/FightStart.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr int kTwoPartWindow = 1;
/// A skill that opens that window.
constexpr int kMelonRoar = 2082;

Ref<MonsterObject> aZombie() {
    if (!GameWorld::Instance().Cur_Scene) return nullptr;
    for (const auto& [gid, object] : GameWorld::Instance().Cur_Scene->ObjList()) {
        auto* monster = dynamic_cast<MonsterObject*>(object.get());
        if (monster && monster->emergeEnd && !monster->isDead && monster->animatorComponent) {
            return Ref<MonsterObject>(monster);
        }
    }
    return nullptr;
}

/// Gives the monster's model the two weak points of the window, unseen until a window shows them.
Node& carryWeakPoints(MonsterObject& boss) {
    // The weak points that a boss's model carries, among its ragdoll's bones when it has one.
    const Handle<Node> ragdoll = boss.puppetComponent && boss.puppetComponent->puppetController
                                     ? Handle<Node>(&boss.puppetComponent->puppetController->node())
                                     : nullptr;
    Node& body = ragdoll ? *ragdoll : *boss.animatorComponent->targetAnimatorTrans;
    for (const char* name : {"QtePoint_1", "QtePoint_2"}) {
        Node& point = Node::create(name, &body);
        point.addComponent<BoxCollider>();
        point.setActive(false);
    }
    boss.pendcontroll->MountList.clear();
    return body;
}

/// Shoots each marked part until it breaks.
void breakEveryPart(MonsterObject& boss, Node& body) {
    // The last break deletes the window, so its parts are walked in a copy.
    const auto marked = MonsterQteManager::getQteData(boss.objectGid)->par;
    for (const auto& [key, part] : marked) {
        Node& point = *body.find(key);
        const Collision hit{.collider = point.findComponent<Collider>(), .node = &point, .point = point.position()};
        for (int i = 0; i < part.val; ++i) EXPECT_FALSE(boss.onTakeDamage(nullptr, 50, &hit, nullptr));
    }
}

TEST(WeakPointsInFight, BreakingEveryMarkedPartStaggersTheMonsterAndClosesTheWindow) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    Ref<MonsterObject> boss;
    ASSERT_TRUE(fight.idleUntil([&] { return bool(boss = aZombie()); }, 60));
    Node& body = carryWeakPoints(*boss);

    MonsterQteManager::initQte(boss->objectGid, kTwoPartWindow);
    boss->onQTESkilltStart(0);
    EXPECT_TRUE(PanelMgr::IsShow("DFightBossSkill"));
    const int hp = boss->hp();
    const OrderedMap<std::string, MonsterQteManager::QteAssist::DamageAssist> marked =
        MonsterQteManager::getQteData(boss->objectGid)->par;
    for (const auto& [key, part] : marked) {
        Node& point = *body.find(key);
        EXPECT_TRUE(point.isActive());
        EXPECT_EQ(point.layer(), int(LayerHelper::Idx_Puppet));
        EXPECT_EQ(point.component<ObjectByGidComponent>().baseGid, boss->objectGid) << "shots on it find the monster";
    }
    breakEveryPart(*boss, body);
    EXPECT_EQ(boss->hp(), hp) << "the parts took every hit";
    EXPECT_FALSE(MonsterQteManager::hasQte(boss->objectGid));
    EXPECT_EQ(boss->curState, EAnimatorState::Hit2) << "staggered";
    EXPECT_TRUE(fight.idleUntil([] { return !PanelMgr::IsShow("DFightBossSkill"); }, 2)) << "the overlay closes";
    for (const auto& [key, part] : marked) EXPECT_FALSE(body.find(key)->isActive());
}

// Breaking the window deletes its entry at once, while the cast that opened it is still open: only the end of the
// stagger can bring the monster back to choosing its skills.
TEST(WeakPointsInFight, AMonsterWhoseWindowIsBrokenReturnsToItsSkillsAfterTheStagger) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    Ref<MonsterObject> boss;
    // One that has come out and chooses its skills.
    ASSERT_TRUE(fight.idleUntil([&] { return (boss = aZombie()) && boss->isskillcomplete(); }, 60));
    Node& body = carryWeakPoints(*boss);
    boss->curSkill = kMelonRoar;
    boss->isskillcomplete(false);
    MonsterQteManager::initQte(boss->objectGid, SkillComponent::GetSkillQte(kMelonRoar));
    boss->onQTESkilltStart(kMelonRoar);

    breakEveryPart(*boss, body);
    ASSERT_EQ(boss->curState, EAnimatorState::Hit2);
    ASSERT_FALSE(MonsterQteManager::hasQte(boss->objectGid));
    EXPECT_TRUE(fight.idleUntil([&] { return boss->curState != EAnimatorState::Hit2; }, 3)) << "the stagger ends";
    EXPECT_TRUE(fight.idleUntil([&] { return boss->isskillcomplete(); }, 3));
    EXPECT_FALSE(boss->skillComponent->canPlay(kMelonRoar)) << "its cooldown starts after the return";
}

TEST(WeakPointsInFight, AMonsterThatLeavesDuringItsWindowTakesTheWindowWithIt) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    Ref<MonsterObject> boss;
    ASSERT_TRUE(fight.idleUntil([&] { return bool(boss = aZombie()); }, 60));
    MonsterQteManager::initQte(boss->objectGid, kTwoPartWindow);
    boss->onQTESkilltStart(0);
    const int gid = boss->objectGid;
    FightManager::RemoveObject(boss);
    EXPECT_TRUE(fight.idleUntil([&] { return !PanelMgr::IsShow("DFightBossSkill"); }, 2));
    EXPECT_FALSE(MonsterQteManager::hasQte(gid));
}

}  // namespace
}  // namespace GameWorld
