#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "fight/actors/PlayerObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PuppetComponent.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/SceneProxy.h"
#include "meta/DataManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/MonsterQteManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"
#include "support/game/FightStart.h"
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

/// A zombie of stage 1-1 that has come out in front of the player, on its ragdoll.
Ref<MonsterObject> zombieAhead(support::FightStart& fight) {
    GlobalConfigManager::MonsterCfg2()->cfg[kZombie].pupp = true;
    const Vec3 at = FightManager::_player->feet() + Vec3(0, 0, 9);
    const Ref<MonsterObject> monster = MonsterManager::CreateMonsterByid(kZombie, false, at, {});
    EXPECT_TRUE(fight.stepUntil([&] { return monster->isskillcomplete() && monster->isActivePuppet; }, 10));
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

// A breakable part's toughness is in ten-thousandths of the maximum hit points: one of 5000 comes off with the hit
// that brings the damage on it to exactly half of them, and takes its muscle from the ragdoll.
TEST(MonsterHits, ABreakablePartComesOffWithHalfTheHitPoints) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> monster = zombieAhead(fight);
    monster->_att[MonsterObject::kMaxHp] = monster->maxhp = monster->_hp = 1000;
    monster->skDamage = {{"Head", 5000}};
    Ragdoll& ragdoll = *monster->puppetComponent->puppetController;
    const auto hit = [&](const char* bone) {
        Node& limb = *ragdoll.node().findDeep(bone);
        const Collision contact{.collider = limb.findComponent<Collider>(), .node = &limb, .point = limb.position()};
        monster->onTakeDamage(nullptr, 250, &contact, nullptr);
    };
    const auto hasHead = [&] {
        return std::ranges::any_of(ragdoll.muscles(), [](const auto& m) { return m->node().name() == "Bip001 Head"; });
    };
    const size_t whole = ragdoll.muscles().size();

    hit("Bip001 Spine1");
    EXPECT_EQ(monster->skDamage.at("Head"), 5000) << "another bone wears nothing";
    hit("Bip001 Head");
    EXPECT_EQ(monster->skDamage.at("Head"), 2500);
    EXPECT_TRUE(hasHead());
    EXPECT_TRUE(monster->canRecove);
    hit("Bip001 Head");
    EXPECT_EQ(monster->skDamage.at("Head"), 0);
    EXPECT_FALSE(hasHead()) << "broken off at no toughness left";
    EXPECT_EQ(ragdoll.muscles().size(), whole - 1);
    EXPECT_FALSE(monster->canRecove) << "a body without its head is not pooled again";
}

// A push aside drops the skill that was coming and carries the zombie to the ground beside it; there it may act again.
TEST(MonsterHits, APushAsideCarriesTheZombieOverTheGroundAndLetsItActAgain) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> monster = zombieAhead(fight);
    monster->pskid = 2075;
    const Vec3 from = monster->getCurPosition();
    monster->aside({1, 0, 0}, 2, 6);
    EXPECT_TRUE(monster->repeling);
    EXPECT_FALSE(monster->canAttack());
    EXPECT_EQ(monster->pskid, 0);
    EXPECT_FALSE(monster->isskillcomplete());
    const Vec3 ground = SceneProxy::PickTerrainPos(from + Vec3(2, 0, 0));
    EXPECT_EQ(monster->RepelPos, ground);

    ASSERT_TRUE(fight.stepUntil([&] { return !monster->repeling; }, 3));
    EXPECT_LT(distance(monster->getCurPosition(), ground), 0.2f);
    EXPECT_TRUE(monster->canAttack());
    EXPECT_TRUE(monster->isskillcomplete());
}

// The cow's hit points go into the resume record under her place in the stage, so a resumed fight brings her back as
// hurt as she was; no other monster writes there.
TEST(MonsterHits, OnlyTheCowKeepsHerHitPointsInTheResumeRecord) {
    GameDriver game({.scene = kEmptyScene});
    DataManager::fight = makeRef<FightData>();
    const Ref<MonsterObject> cow = zombie();
    cow->monsterTYpe = MonsterKind::Cow;
    cow->sumParam = Value(2);
    cow->_att[MonsterObject::kMaxHp] = cow->maxhp = cow->_hp = 50;
    EXPECT_TRUE(cow->onTakeDamage(nullptr, 8, nullptr, nullptr));
    EXPECT_EQ(DataManager::fight->DairyMonster.at(2), 42);
    cow->onTakeDamage(nullptr, 50, nullptr, nullptr);
    EXPECT_EQ(DataManager::fight->DairyMonster.at(2), 0) << "overwritten, down to her death";

    const Ref<MonsterObject> other = zombie();
    other->sumParam = Value(3);
    other->_att[MonsterObject::kMaxHp] = other->maxhp = other->_hp = 50;
    other->onTakeDamage(nullptr, 8, nullptr, nullptr);
    EXPECT_EQ(DataManager::fight->DairyMonster.size(), 1u);

    DataManager::fight = nullptr;
    cow->isDead = false;
    cow->_hp = 50;
    EXPECT_NO_THROW(cow->SaveHp()) << "outside a fight there is no record to keep them in";
}

}  // namespace
}  // namespace GameWorld
