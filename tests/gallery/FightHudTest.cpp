#include <gmock/gmock.h>

#include "support/Screens.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

TEST(FightHud, TheBottomControls) {
    support::GameDriver game;
    support::openPanel(game, "DFightPanel", Value());
    game.stepSeconds(1);
    game.savePicture("fight-hud");
    EXPECT_THAT(support::layoutFaults("DFightPanel"), testing::IsEmpty());
}

}  // namespace
}  // namespace GameWorld
