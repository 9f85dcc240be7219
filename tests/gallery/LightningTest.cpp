/*
 * Checks that a hit on one zombie puts a buff on another, and saves a picture of it. The test
 * waits for two monsters, sets up the Thunder talent in both the fight's data and the config, and
 * frames the pair with the close-up camera. It then damages the first monster directly and looks
 * for the buff on the second, so all of the setup has to come before that hit.
 */
#include <gtest/gtest.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "meta/DataManager.h"
#include "monsters/MonsterObject.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

using Def = TalentManager::TalentDef;

constexpr int kFallCloseUp = 2126;

// Lists the living monsters that have emerged and are below 10 in height, in the order of the
// scene's object list. The list is a snapshot whose references keep the monsters alive, and it
// needs a current scene.
std::vector<Ref<MonsterObject>> placedMonsters() {
    std::vector<Ref<MonsterObject>> found;
    for (const auto& [gid, object] : GameWorld::Instance().Cur_Scene->ObjList()) {
        auto* monster = dynamic_cast<MonsterObject*>(object.get());
        if (monster && monster->emergeEnd && !monster->isDead && monster->getCurPosition().y < 10) {
            found.emplace_back(monster);
        }
    }
    return found;
}

TEST(Lightning, ABoltLeapsFromTheStruckZombieToTheNext) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    // Two are needed because the test strikes index 0 and inspects index 1.
    ASSERT_TRUE(fight.idleUntil([] { return placedMonsters().size() >= 2; }, 60));
    const std::vector<Ref<MonsterObject>> monsters = placedMonsters();

    DataManager::fight->talent[Def::Thunder] = 1;
    GlobalConfigManager::FightCfg2()->talent[Def::Thunder].v.edit()[1] = 1;
    const Handle<Node> first = monsters[0]->animatorComponent->targetAnimatorTrans;
    CloseUpManager::Closer(first, kFallCloseUp, {}, nullptr, false, true, false);
    // Far enough back to see both.
    CloseUpManager::Camera2Virtual->followOffset = {-1.2f, 2.6f, 7};
    CloseUpManager::Camera2Virtual->aimOffset = {-1.2f, 1, -1.5f};
    fight.idleUntil([] { return false; }, 1);

    const Ref<SkillObject> shot = makeRef<SkillObject>();
    shot->owner = FightManager::_player.get();
    // Cleared right before the hit, so no value from the seconds already played carries over.
    TalentManager::_ThunderNext = 0;
    monsters[0]->onTakeDamage(Ref<BaseObject>(shot.get()), 1, nullptr, nullptr);
    fight.step(6);
    // No damage was dealt to this monster by the test, so the buff has to come from the hit on the
    // other one.
    EXPECT_TRUE(monsters[1]->bufferComponent->hasValid(2127));
    fight.savePicture("lightning");
}

}  // namespace
}  // namespace GameWorld
