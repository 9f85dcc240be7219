#include "support/game/Panels.h"
#include "support/game/Plots.h"

PANEL_SETUP(DPlaceZombieLevelUpPanel) {
    support::ownPlot(game.player(), 1, 3, 1, 20);
    return support::stationOf(1);
}

PANEL_SETUP(DPlaceGetStarPanel) {
    return std::string("Health:40");
}
