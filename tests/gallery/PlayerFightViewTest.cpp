#include <gtest/gtest.h>

#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "support/game/FightStart.h"

namespace support {
namespace {

using GameWorld::GameScripts::Manager::FightManager;

// The player's view in a running fight, while it shoots at the first wave.
TEST(PlayerFightView, TheFirstWaveComesAndTheGunAnswers) {
    FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    fight.idleUntil([] { return false; }, 5);
    fight.savePicture("player-view-fight");
    FightManager::_player->playAnimation(GameWorld::EAnimatorState::Attack_end, true);
    fight.step(3);
    fight.savePicture("player-view-fight-shot");
}

}  // namespace
}  // namespace support
