#include <gmock/gmock.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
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

Ref<MonsterObject> zombie(int hp) {
    const Ref<MonsterObject> monster = makeRef<MonsterObject>();
    monster->monsterid = kZombie;
    monster->MonsterCfg = &GlobalConfigManager::MonsterCfg2()->cfg[kZombie];
    monster->initBaseAtt(OrderedMap<int, int>{{100, hp}});
    monster->maxhp = hp;
    monster->setHp(hp);
    return monster;
}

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
    EXPECT_TRUE(monster->onTakeDamage(nullptr, 40, nullptr, nullptr));
    EXPECT_EQ(monster->hp(), 98);
    MonsterQteManager::destroy(monster->objectGid);
    EXPECT_TRUE(monster->onTakeDamage(nullptr, 40, &spine, nullptr));
    EXPECT_EQ(monster->hp(), 58);
}

TEST(MonsterDamage, AKillCountsOnceTowardTheWave) {
    GameDriver game({.scene = kEmptyScene});
    const Ref<MonsterObject> monster = zombie(30);
    const int before = FightManager::CurMonsterNum();
    EXPECT_TRUE(monster->onTakeDamage(nullptr, 50, nullptr, nullptr));
    EXPECT_TRUE(monster->isDead);
    EXPECT_FALSE(monster->onTakeDamage(nullptr, 50, nullptr, nullptr));
    monster->DeadHandle(nullptr, nullptr);
    EXPECT_EQ(FightManager::CurMonsterNum(), before - 1);
}

}  // namespace
}  // namespace GameWorld
