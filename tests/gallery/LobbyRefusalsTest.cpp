// What the lobby says of what a new player cannot do yet, and the screens that count or claim, at two shapes.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/player/Ids.h"
#include "meta/DirectGiftManager.h"
#include "platform/host/Screen.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/progression/TalentGetPanel.h"
#include "support/Screens.h"
#include "support/game/ChapterScreens.h"
#include "support/game/Gallery.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

class LobbyRefusals : public testing::TestWithParam<platform::PixelSize> {
protected:
    // Puts the screen's shape into the picture's name, so that the runs do not overwrite each
    // other: "locked-task" at 540 by 960 becomes "lobby-locked-task-540x960".
    std::string name(std::string_view what) const {
        return fmt::format("lobby-{}-{}x{}", what, GetParam().width, GetParam().height);
    }
    // Finds the entry by the panel name stored in the item, so the order of the list does not
    // matter. Without a match nothing is tapped.
    static void tapSideEntry(support::GameDriver& game, std::string_view panel) {
        auto& list = support::childOf(DMainPanel::NAME, "SideL/FuncList").as<ui::List>();
        for (int index = 0; index < list.count(); ++index) {
            if (list.itemAt(index)._obj.as<std::string>() == panel) game.tap(list.itemAt(index));
        }
    }
};

TEST_P(LobbyRefusals, ANewPlayerAfterTheFirstStage) {
    support::GameDriver game({.size = GetParam()}, [](PlayerData& player) {
        player.comguide = true;
        // With only stage 1-1 behind the player, the test goes on to try a task for 1-2, the
        // second chapter and the equipment entry, and takes a picture after each tap.
        player.chapter = stageKey(1, 1);
    });
    support::waitForLobby(game);

    game.tap("DFightEnter", "m_task");
    ASSERT_TRUE(support::waitForPanel(game, "DTaskDailyPanel"));
    game.stepSeconds(0.5f);
    ui::List& tasks = support::childOf("DTaskDailyPanel", "list").as<ui::List>();
    for (int row = 0; row < tasks.count(); ++row) {
        // The row is found by its button's text, since its place in the list is not fixed here.
        if (support::childOf("DTaskDailyPanel", "list/" + std::to_string(row) + "/btn").text() != "1-2") continue;
        // The row is scrolled into view and one step is run before the tap, so that the button is
        // laid out where the tap will land.
        tasks.scrollToItem(row, ui::Scroll::AtOnce);
        game.step();
        game.tap("DTaskDailyPanel", "list/" + std::to_string(row) + "/btn");
    }
    game.stepSeconds(0.3f);
    game.savePicture(name("locked-task"));
    PanelMgr::hide("DTaskMainPanel");
    game.stepSeconds(3);

    support::openPanel(game, "DChapterMapPanel");
    game.stepSeconds(0.3f);
    game.tap("DChapterMapPanel", "map/chapter2");
    game.stepSeconds(0.3f);
    game.savePicture(name("locked-chapter"));
    PanelMgr::hide("DChapterMapPanel");
    game.stepSeconds(3);

    game.tap(DMainPanel::NAME, "m_btns/n14");
    game.stepSeconds(0.5f);
    tapSideEntry(game, "DEquipPanel");
    game.stepSeconds(0.3f);
    game.savePicture(name("locked-side-entry"));
}

TEST_P(LobbyRefusals, TalentsAndGifts) {
    support::GameDriver game({.size = GetParam()}, [](PlayerData& player) {
        // The helper returns a function that fills in the player. It runs first, so the fields set
        // after it win over whatever it wrote.
        support::returningPlayer(stageKey(1, 8))(player);
        player.level = 8;
        player.Money = 20'000;
        player.Talent = {{1, 3}, {2, 2}};
    });
    support::waitForLobby(game);
    game.tap(DMainPanel::NAME, "m_btns/n13");
    game.stepSeconds(1);
    game.tap("TalentSkillPanel", "n39");
    game.stepSeconds(0.3f);
    game.savePicture(name("talent-tip-last-row"));
    PanelMgr::ShowPanel(TalentGetPanel::NAME, 1);
    // Only 0.15 seconds pass, so the picture catches the panel just after it was opened.
    game.stepSeconds(0.15f);
    game.savePicture(name("talent-up-at-once"));
    PanelMgr::hide(TalentGetPanel::NAME);
    game.stepSeconds(0.5f);

    // The day's video gift taken: its row is claimed, and the first pack still waits for a pack.
    DirectGiftManager::voideBack(8000 + DirectGiftManager::Daily * 100 + 1);
    game.stepSeconds(0.5f);
    // Hidden before the gift panel opens, so that it does not end up in the picture.
    PanelMgr::hide("DItemGetPanel");
    support::openPanel(game, "DChapterGiftPanel", int{DirectGiftManager::Daily});
    game.stepSeconds(1);
    game.savePicture(name("gifts-video-claimed"));
}

TEST_P(LobbyRefusals, TheHouseAdvertLooksDoneOnlyAtTheEnd) {
    support::GameDriver game({.size = GetParam()}, [](PlayerData& player) { player.comguide = true; });
    support::waitForLobby(game);
    support::openPanel(game, "DMainAdPanel");
    // The first picture is taken 3.5 seconds after the advert opens and the second 3 seconds
    // later, at 6.5 in all, so the two waits have to be changed together.
    game.stepSeconds(3.5f);
    game.savePicture(name("advert-closable"));
    game.stepSeconds(3);
    game.savePicture(name("advert-done"));
}

// Runs every test once for each shape, so the three tests above make six runs.
INSTANTIATE_TEST_SUITE_P(Shapes, LobbyRefusals,
                         testing::Values(platform::PixelSize{540, 960}, platform::PixelSize{768, 1024}));

}  // namespace
}  // namespace GameWorld
