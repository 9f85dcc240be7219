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

// Screens whose close button lies deeper in them, or goes by another name, take the back key as those with a cross do.
TEST(DialogClose, TheBackKeyClosesTheScreensWithACloseButtonOfTheirOwn) {
    support::GameDriver game{{}, [](PlayerData& player) { player.comguide = true; }};
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DMainTopPanel"); }, 10));
    GameWorld::Instance().destroyLoading();
    for (const char* screen : {"DChapterGiftPanel", "DMailMainPanel", "DMailReadPanel"}) {
        SCOPED_TRACE(screen);
        support::openPanel(game, screen, support::setUpPanel(game, screen));
        game.stepSeconds(1);
        ASSERT_TRUE(PanelMgr::IsShow(screen));
        game.back();
        game.stepSeconds(0.5f);
        EXPECT_FALSE(PanelMgr::IsShow(screen));
    }
}

}  // namespace
}  // namespace GameWorld
