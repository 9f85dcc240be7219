/*
 * Kills a zombie with one hit to the head, then checks that it is dead and that at least three
 * items are in the scene. The shot and the collision are built by hand and passed to onTakeDamage,
 * so neither aiming nor a flying bullet plays a part. The close-up is started before the hit, so
 * the camera is already on the zombie when it falls.
 */
#include <gtest/gtest.h>

#include "fight/actors/PlayerObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PuppetComponent.h"
#include "fight/drops/ItemObject.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "monsters/MonsterObject.h"
#include "platform/physics/Collider.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

constexpr int kFallCloseUp = 2126;

// Takes the first monster that has emerged, lives, has an active puppet and is below 10 in height;
// one at y = 12 is passed over. It returns null without a scene or a match, so it can be polled.
Ref<MonsterObject> aRagdollZombie() {
    if (!GameWorld::Instance().Cur_Scene) return nullptr;
    for (const auto& [gid, object] : GameWorld::Instance().Cur_Scene->ObjList()) {
        auto* monster = dynamic_cast<MonsterObject*>(object.get());
        if (monster && monster->emergeEnd && !monster->isDead && monster->puppetComponent && monster->isActivePuppet &&
            monster->getCurPosition().y < 10) {
            return Ref<MonsterObject>(monster);
        }
    }
    return nullptr;
}

// Counts the item objects of the whole scene, whatever their height or origin, which is why the
// test asks for at least three. It needs a current scene.
int itemsOnTheGround() {
    int count = 0;
    for (const auto& [gid, object] : GameWorld::Instance().Cur_Scene->ObjList()) {
        if (dynamic_cast<ItemObject*>(object.get())) ++count;
    }
    return count;
}

TEST(HeadShot, AZombieFallsAsARagdollAndLeavesItsDrop) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    Ref<MonsterObject> zombie;
    // The assignment inside the condition keeps the monster that ended the wait.
    ASSERT_TRUE(fight.idleUntil([&] { return bool(zombie = aRagdollZombie()); }, 60));
    // The fall close-up frames it, as it does a boss's.
    const Handle<Node> body = zombie->animatorComponent->targetAnimatorTrans;
    CloseUpManager::Closer(body, kFallCloseUp, {}, nullptr, false, true, false);
    // The condition is never true, so this simply lets 0.8 seconds of the fight pass.
    fight.idleUntil([] { return false; }, 0.8f);
    const Handle<Node> head = zombie->GetObjectPendant(BodyPoint::Head);
    ASSERT_TRUE(head);
    const Handle<Collider> collider = head->findComponentInChildren<Collider>(Search::All);
    ASSERT_TRUE(collider);
    const Ref<SkillObject> shot = makeRef<SkillObject>();
    shot->owner = FightManager::_player.get();
    zombie->gold = IntList{0, 3, 30};
    const Collision hit{.collider = collider, .node = &collider->node(), .point = head->position()};
    EXPECT_TRUE(zombie->isHeadShot(&hit));
    // The damage is ten more than the hp left, so a zombie with 50 hp is dealt 60.
    zombie->onTakeDamage(Ref<BaseObject>(shot.get()), zombie->hp() + 10, &hit, collider);
    EXPECT_TRUE(zombie->isDead);
    fight.idleUntil([] { return false; }, 0.3f);
    EXPECT_GE(itemsOnTheGround(), 3);
    fight.savePicture("head-shot-fall");
}

}  // namespace
}  // namespace GameWorld
