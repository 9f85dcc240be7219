// The dancing farmhands (kind 21), who open stage 1-7 by dancing in the lane while the talk goes on.
#include <gtest/gtest.h>

#include "fight/run/FightManager.h"
#include "frame/scenes/GameWorld.h"
#include "monsters/MonsterObject.h"
#include "support/game/FightStart.h"
#include "support/game/MonsterKinds.h"

namespace GameWorld {
namespace {

constexpr int kFarmhand = 3220;

TEST(Farmhands, DanceInTheLaneOfStageOneSeven) {
    support::FightStart fight;
    GameScripts::Scenes::GameWorld::Instance().destroyLoading();
    FightManager::enter(1, 7, 1);
    ASSERT_TRUE(fight.stepUntil(support::FightStart::isInPlay, 60));
    const auto dancing = [] {
        return std::ranges::count_if(support::KindFight::livingMonsters(), [](const Ref<MonsterObject>& monster) {
            return monster->monsterid == kFarmhand && monster->isInitized;
        });
    };
    ASSERT_TRUE(fight.idleUntil([&] { return dancing() == 6; }, 20));
    fight.stepSeconds(0.3f);
    fight.savePicture("kind-dancing-farmhands");
}

}  // namespace
}  // namespace GameWorld
