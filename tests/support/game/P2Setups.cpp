#include "meta/PlaceManager.h"
#include "support/game/Panels.h"
#include "support/game/Plots.h"

PANEL_SETUP(DPlaceZombieLevelUpPanel) {
    support::ownPlot(game.player(), 1, 3, 1, 20);
    return support::stationOf(1);
}

PANEL_SETUP(DPlaceGetStarPanel) {
    return std::string("Health:40");
}

PANEL_SETUP(DPlaceActivePanel) {
    return int{GameWorld::PlaceManager::NewPlotNotice + 1};
}

PANEL_SETUP(DPlaceCardPanel) {
    support::ownPlot(game.player(), 1, 1, 0, 0, false);
    return support::stationOf(1);
}

PANEL_SETUP(DPlaceAttPanel) {
    support::ownPlot(game.player(), 1, 3);
    support::ownPlot(game.player(), 2, 1);
    return 1;
}

PANEL_SETUP(DPlaceLightPanel) {
    support::ownPlot(game.player(), 1);
    return 1;
}
