#include <gmock/gmock.h>

#include "fight/components/AnimatorComponent.h"
#include "fight/components/ObjectByGidComponent.h"
#include "fight/components/PendantController.h"
#include "fight/components/PuppetComponent.h"
#include "fight/run/FightManager.h"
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

TEST(WeakPointsInFight, BreakingEveryMarkedPartStaggersTheMonsterAndClosesTheWindow) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    Ref<MonsterObject> boss;
    ASSERT_TRUE(fight.idleUntil([&] { return bool(boss = aZombie()); }, 60));
    // The weak points that a boss's model carries, among its ragdoll's bones when it has one.
    const Handle<Node> ragdoll = boss->puppetComponent && boss->puppetComponent->puppetController
                                     ? Handle<Node>(&boss->puppetComponent->puppetController->node())
                                     : nullptr;
    Node& body = ragdoll ? *ragdoll : *boss->animatorComponent->targetAnimatorTrans;
    for (const char* name : {"QtePoint_1", "QtePoint_2"}) {
        Node& point = Node::create(name, &body);
        point.addComponent<BoxCollider>();
        point.setActive(false);
    }
    boss->pendcontroll->MountList.clear();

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
        const Collision hit{.collider = point.findComponent<Collider>(), .node = &point, .point = point.position()};
        for (int i = 0; i < part.val; ++i) EXPECT_FALSE(boss->onTakeDamage(nullptr, 50, &hit, nullptr));
    }
    EXPECT_EQ(boss->hp(), hp) << "the parts took every hit";
    EXPECT_FALSE(MonsterQteManager::hasQte(boss->objectGid));
    EXPECT_EQ(boss->curState, EAnimatorState::Hit2) << "staggered";
    EXPECT_TRUE(fight.idleUntil([] { return !PanelMgr::IsShow("DFightBossSkill"); }, 2)) << "the overlay closes";
    for (const auto& [key, part] : marked) EXPECT_FALSE(body.find(key)->isActive());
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
