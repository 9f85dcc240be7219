/*
 * Brings a test to the orchard in two steps: a player's record is filled with plots and times
 * counted back from now, and the running game is stepped from the lobby to the orchard tab until
 * its floors exist.
 */
#include "support/game/Place.h"

#include "data/GlobalFunction.h"
#include "data/player/FruitsData.h"
#include "frame/scenes/GameWorld.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/progression/DPlaceMainPanel.h"
#include "support/game/Lobby.h"
#include "ui/PanelMgr.h"

namespace support {

using namespace GameWorld;

namespace {

constexpr int kOrchardOpen = 1006;

}  // namespace

void giveOrchard(GameDriver::PlayerData& player, const std::vector<Plot>& plots, int collectedAgo) {
    player.comguide = true;
    // These minimums only raise: a record that is already further on keeps its own values.
    player.level = std::max(player.level, 5);
    player.chapter = std::max(player.chapter, kOrchardOpen);
    player.milkUsing = std::max(player.milkUsing, 1);
    const int now = GlobalFunction::nowTime();
    for (const Plot& plot : plots) {
        // With 60 the planting time is a minute before now, with 0 it is now itself, and with -1
        // it is stored as 0, for a plot that is only owned.
        const int planted = plot.plantedAgo < 0 ? 0 : now - plot.plantedAgo;
        player.fruitsData[plot.index] = makeRef<FruitsData>(1, planted, plot.lv, 0, 0, now, plot.kiwitype);
    }
    player.place_gift = collectedAgo > 0 ? now - collectedAgo : 0;
}

void openOrchard(GameDriver& game) {
    waitForLobby(game);
    PanelMgr::ShowPanel(DMainPanel::NAME, int{DMainPanel::kPlaceTab});
    const bool open = game.stepUntil(
        [] {
            const Handle<DPlaceMainPanel> place = PanelMgr::GetPanel<DPlaceMainPanel>();
            return place && place->isReady() && place->isShowing() && place->_render;
        },
        10);
    if (!open) platform::fail("The orchard tab did not open");
    game.stepSeconds(0.5f);
}

}  // namespace support
