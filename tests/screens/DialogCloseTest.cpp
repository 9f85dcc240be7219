#include <gmock/gmock.h>

#include "frame/scenes/GameWorld.h"
#include "support/Screens.h"
#include "support/game/Panels.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

// The cross in a dialog's corner closes it. These dialogs leave their closing to the cross that every panel binds.
TEST(DialogClose, TheCrossInTheCornerClosesTheDialog) {
    support::GameDriver game{{}, [](PlayerData& player) { player.comguide = true; }};
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DMainTopPanel"); }, 10));
    GameWorld::Instance().destroyLoading();
    for (const char* dialog : {"DBuyPowerPanel", "RoleAttitudePanel", "DMain_TacticsTipsPanel", "DMainTacticsPanel"}) {
        SCOPED_TRACE(dialog);
        support::openPanel(game, dialog, support::setUpPanel(game, dialog));
        game.stepSeconds(1);
        ASSERT_NO_THROW(game.tap(dialog, "m_close2"));
        game.stepSeconds(0.5f);
        EXPECT_FALSE(PanelMgr::IsShow(dialog));
    }
}

}  // namespace
}  // namespace GameWorld
