#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "monsters/MonsterObject.h"
#include "monsters/MonsterQteManager.h"
#include "platform/physics/Collider.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::kEmptyScene;

constexpr int kZombie = 1;

/// A monster of the table without a model: enough for the tests of hits that need no body.
Ref<MonsterObject> zombie() {
    const Ref<MonsterObject> monster = makeRef<MonsterObject>();
    monster->monsterid = kZombie;
    monster->MonsterCfg = &GlobalConfigManager::MonsterCfg2()->cfg[kZombie];
    return monster;
}

/// A contact with a collider on a node of that name.
Collision contactWith(std::string_view name, std::string_view tag = {}) {
    Node& node = Node::create(std::string(name));
    node.setTag(std::string(tag));
    Collider& collider = node.addComponent<BoxCollider>();
    return {.collider = &collider, .node = &node, .point = {0, 1, 5}};
}

TEST(MonsterHits, OnlyTheHeadBoneIsAHeadShotAndSomeHitsNeverCount) {
    GameDriver game({.scene = kEmptyScene});
    const Ref<MonsterObject> monster = zombie();
    const Collision head = contactWith("Bip001 Head");
    const Collision spine = contactWith("Bip001 Spine1");
    EXPECT_TRUE(monster->isHeadShot(&head));
    EXPECT_FALSE(monster->isHeadShot(&spine));
    EXPECT_TRUE(monster->isHeadShot(std::string("Bip001 Head")));
    EXPECT_FALSE(monster->isHeadShot(nullptr)) << "no contact and no collider recorded";

    EXPECT_TRUE(monster->IsHeadShot(&head));
    const Collision shield = contactWith("Bip001 Head", "elude");
    const Collision balloon = contactWith("Bip001 Head", "balluet");
    EXPECT_TRUE(MonsterObject::IsElude(&shield));
    EXPECT_FALSE(monster->IsHeadShot(&shield));
    EXPECT_FALSE(monster->IsHeadShot(&balloon));
    GlobalConfigManager::MonsterCfg2()->cfg[kZombie].offhead = true;
    EXPECT_FALSE(monster->IsHeadShot(&head));
}

TEST(MonsterHits, AMarkedPartTakesTheHitInsteadOfTheHitPointsAndTheDeadRefuse) {
    GameDriver game({.scene = kEmptyScene});
    const Ref<MonsterObject> monster = zombie();
    MonsterQteManager::initQte(monster->objectGid, 1);
    MonsterQteManager::QteAssist& window = *MonsterQteManager::getQteData(monster->objectGid);
    const std::string part = window.par.begin()->first;
    const Collision onPart = contactWith(part);

    EXPECT_FALSE(monster->onTakeDamage(nullptr, 500, &onPart, nullptr)) << "swallowed by the part";
    EXPECT_EQ(window.par.at(part).val, 2);
    EXPECT_FALSE(monster->isDead);
    EXPECT_EQ(monster->_HitColliderName, part);

    monster->isDead = true;
    EXPECT_FALSE(monster->onTakeDamage(nullptr, 500, &onPart, nullptr));
    EXPECT_EQ(window.par.at(part).val, 2) << "a dead monster takes nothing, so nothing is credited twice";
}

}  // namespace
}  // namespace GameWorld
