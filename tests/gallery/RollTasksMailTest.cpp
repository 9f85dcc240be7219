/*
 * Walks the lobby's wheel, task book, mailbox and debug console through their states and
 * photographs each one. The fixture starts a game with a prepared player; each test may change
 * that player or the managers' data further, waits for the lobby, then opens a panel and drives it
 * by taps or notifications. Changes to the data come before the panel is opened, so that the panel
 * is filled from them.
 */
#include <gmock/gmock.h>

#include "data/player/AwardRows.h"
#include "data/player/Ids.h"
#include "meta/MailManager.h"
#include "meta/TaskManager.h"
#include "platform/core/Preferences.h"
#include "platform/host/Screen.h"
#include "platform/services/Adverts.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DebugManager.h"
#include "services/MobileAdsManager.h"
#include "support/Screens.h"
#include "support/game/Gallery.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"
#include "ui/BasePanel.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld {
namespace {

using Tasks = TaskManager;

class RollTasksMail : public testing::Test {
protected:
    // The camera and the player reference below are both taken from this driver, so it has to stay
    // the first member.
    support::GameDriver game{{}, [](PlayerData& player) {
                                 player.comguide = true;
                                 player.chapter = stageKey(1, 8);
                                 player.level = 12;
                             }};
    support::Photographer camera{game};
    PlayerData& player = game.player();
};

TEST_F(RollTasksMail, TheLuckyWheel) {
    support::waitForLobby(game);
    game.stepSeconds(1);
    game.savePicture("lobby-roll-and-tasks");
    support::openPanel(game, "DFightRollPanel");
    camera.photograph("roll-ready", {"DFightRollPanel"});

    // Halfway through a spin to the gems.
    NotificationIDsMgr::send(NotificationIDs::ID_RollReward, 5);
    // Two moments of one spin: after 1.2 seconds the wheel is still turning, and after 6.2 in all
    // the prize panel lies over it.
    game.stepSeconds(1.2f);
    game.savePicture("roll-spinning");
    game.stepSeconds(5);
    camera.photograph("roll-prize", {"DFightRollPanel", "DItemGetPanel"}, 0);
    // The prize's button keeps to its card, clear of the wheel's countdown, at every shape.
    for (const platform::PixelSize shape : {platform::PixelSize{540, 1170}, {768, 1024}}) {
        screen().setNativeResolution(shape);
        camera.photograph(fmt::format("roll-prize-{}x{}", shape.width, shape.height),
                          {"DFightRollPanel", "DItemGetPanel"}, 0.25f);
    }
    // Puts the 540 by 960 shape back after the loop, which ended at 768 by 1024, so that the
    // waiting wheel is not pictured at the last shape tried.
    screen().setNativeResolution({540, 960});
    PanelMgr::hide("DItemGetPanel");
    game.stepSeconds(0.5f);
    camera.photograph("roll-waiting", {"DFightRollPanel"});
}

TEST_F(RollTasksMail, TheTaskBook) {
    Tasks::updateTask(Tasks::ETaskType::Num_Combat_Level, 3);
    Tasks::updateTask(Tasks::ETaskType::Num_Pistol_Kill, 12);
    Tasks::updateTask(Tasks::ETaskType::Num_Inten_Equip, 3);
    // Some points together with the flag at index 1 give both the daily and the activity rewards a
    // mixed state, part claimed and part not.
    player.dailyPoint = 45;
    player.dailyawd[1] = true;
    player.dailyPoint2 = 420;
    player.activeAwd[1] = true;
    support::waitForLobby(game);
    support::openPanel(game, "DTaskMainPanel");
    camera.photograph("tasks-daily", {"DTaskMainPanel"});
    // A claimed prize is shown over the book.
    PanelMgr::ShowPanel("DItemGetPanel", AwardRows{{ItemId::Gold, 200}});
    camera.photograph("tasks-daily-prize", {"DItemGetPanel"});
    PanelMgr::hide("DItemGetPanel");
    game.stepSeconds(0.5f);
    game.tap("DTaskMainPanel", "Lable2");
    camera.photograph("tasks-growth", {"DTaskMainPanel"});
    // Goes back to the first tab, since the button tapped next belongs to the daily panel and not
    // to the growth page.
    game.tap("DTaskMainPanel", "Lable1");
    game.stepSeconds(0.5f);
    game.tap("DTaskDailyPanel", "progress/m_active");
    camera.photograph("tasks-activity", {"DchapterActivePanel"});
}

TEST_F(RollTasksMail, TheDailyTasksOfANewPlayer) {
    // Overrides the fixture's level 12 before the lobby is reached.
    player.level = 1;
    support::waitForLobby(game);
    support::openPanel(game, "DTaskMainPanel");
    // The list belongs to DTaskDailyPanel, while openPanel was asked for DTaskMainPanel, so the
    // inner panel is awaited separately before its list is read.
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::GetPanel("DTaskDailyPanel")->isReady(); }));
    ui::List& list = support::childOf("DTaskDailyPanel", "list").as<ui::List>();
    // Items count from zero, so in a list of 10 this goes to item 9. Scrolling at once leaves no
    // motion for the picture to catch.
    list.scrollToItem(list.count() - 1, ui::Scroll::AtOnce);
    camera.photograph("tasks-daily-locked", {"DTaskMainPanel"});
}

TEST_F(RollTasksMail, TheMailbox) {
    MailManager::addMail(2);
    MailManager::addMail(3);
    // Unlike the two calls before it, this one also passes award rows.
    MailManager::addMail(1, AwardRows{{0}, {0, 1, 600}}, 1);
    support::waitForLobby(game);
    support::openPanel(game, "DMailMainPanel");
    camera.photograph("mail-box", {"DMailMainPanel"});
    game.tap("DMailMainPanel", "n18/2");
    camera.photograph("mail-present", {"DMailReadPanel"});
    PanelMgr::hide("DMailReadPanel");
    game.tap("DMailMainPanel", "n18/1");
    camera.photograph("mail-read", {"DMailReadPanel"});
    PanelMgr::hide("DMailReadPanel");
    game.tap("DMailMainPanel", "n19");
    game.tap("DMailMainPanel", "n20");
    game.stepSeconds(0.5f);
    PanelMgr::hide("DItemGetPanel");
    PanelMgr::hide("DItemGetPanel");
    // Tapped a second time, once the reward panels are out of the way, and only then is the
    // emptied box photographed.
    game.tap("DMailMainPanel", "n19");
    camera.photograph("mail-empty", {"DMailMainPanel"});
}

TEST_F(RollTasksMail, TheConsole) {
    support::waitForLobby(game);
    DebugManager::debugChange(true);
    game.stepSeconds(0.5f);
    // The tap gives the text field the focus, so that the typed command lands in it. The command
    // is not submitted; the picture shows it as typed.
    game.tap("DGMPanel", "m_txt");
    game.type("item 2 100");
    camera.photograph("console", {"DGMPanel"});
}

}  // namespace
}  // namespace GameWorld
