#include <gtest/gtest.h>

#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/SceneProxy.h"
#include "frame/scenes/SceneRoot.h"
#include "meta/DataManager.h"
#include "monsters/MonsterObject.h"
#include "platform/scene/Node.h"
#include "support/game/LevelScenes.h"
#include "support/game/MonsterKinds.h"

namespace GameWorld {
namespace {

using GameScripts::GameObjects::MonsterObject;
using GameWorld::GameScripts::Manager::FightManager;
using support::KindFight;
using support::LevelScene;

class LevelScenes : public testing::TestWithParam<LevelScene> {};

// Each stage of the plain chapter loads its own scene; the zombies of its test stage find their way down the lane to
// the player, who holds fire until they are there, and the player's shots reach them and win the stage.
TEST_P(LevelScenes, ItsStageLoadsAndIsWonWhereZombiesReachThePlayerAndShotsHit) {
    const LevelScene& scene = GetParam();
    support::FightStart fight;
    ASSERT_TRUE(support::enterLevelScene(fight, scene));
    const Handle<SceneRoot> root = SceneProxy::getCurSceneRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->node().name(), "Levels_" + std::to_string(scene.sid));

    const int fullHealth = DataManager::fight->hp;
    ASSERT_TRUE(fight.idleUntil([&] { return DataManager::fight->hp < fullHealth; }, 60))
        << "no zombie reached the player";

    bool hit = false;
    const bool won = fight.playUntil(
        [&] {
            for (const Ref<MonsterObject>& monster : KindFight::livingMonsters()) {
                hit = hit || monster->hp() < monster->maxhp;
            }
            return FightManager::fightResult;
        },
        120);
    ASSERT_TRUE(won);
    EXPECT_TRUE(hit);
    EXPECT_TRUE(FightManager::Isresult) << "the stage was lost";
}

// Shots at a diver that has gone under strike the water, which splashes.
TEST(Riverside, ShotsIntoTheWaterSplash) {
    support::FightStart fight;
    const Ref<MonsterObject> diver = support::enterBesideADiver(fight);
    ASSERT_TRUE(diver);
    EXPECT_FALSE(EffectsManager::HasIdEff(0, support::kWaterSplash));
    EXPECT_TRUE(support::shootWhereItWentUnder(fight, *diver));
}

INSTANTIATE_TEST_SUITE_P(, LevelScenes, testing::ValuesIn(support::levelScenes()),
                         [](const testing::TestParamInfo<LevelScene>& info) { return info.param.name; });

}  // namespace
}  // namespace GameWorld
