#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/Root.h"
#include "support/game/GameDriver.h"

namespace GameWorld {
namespace {

TEST(Loading, StaysASecondAndThenStartsANewPlayer) {
    support::GameDriver game;
    EXPECT_NEAR(clocks().realTime(), 1.1f, 0.1f);
    EXPECT_FALSE(game.player()._new);
    EXPECT_GE(game.player().node_index, 500);
    EXPECT_GE(ui::root().depth(), 0);
}

TEST(Loading, KeepsItsPictureInFrontOfAReturningPlayersMenu) {
    support::GameDriver game({}, [](PlayerData& player) { player.comguide = true; });
    EXPECT_EQ(ui::root().depth(), -1);
    EXPECT_TRUE(scenes().findNode("/Launcher/ui"));
}

}  // namespace
}  // namespace GameWorld
