#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "meta/PlaceManager.h"
#include "support/game/Panels.h"
#include "support/game/Plots.h"

PANEL_SETUP(DPlaceZombieLevelUpPanel) {
    support::ownPlot(game.player(), 1, 3, 1, 20);
    return support::stationOf(game, 1);
}

// The bonus row's text, as the zombie's star tab writes it: the attribute's name and its value.
PANEL_SETUP(DPlaceGetStarPanel) {
    // As the zombie's level-up spells a star's bonus.
    return std::string(GameWorld::GlobalConfigManager::getContent(
        "place_starValue", GameWorld::GlobalConfigManager::getContent("att_100"), 40));
}

PANEL_SETUP(DPlaceActivePanel) {
    return int{GameWorld::PlaceManager::NewPlotNotice + 1};
}

PANEL_SETUP(DPlaceCardPanel) {
    support::ownPlot(game.player(), 1, 1, 0, 0, false);
    return support::stationOf(game, 1);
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

PANEL_SETUP(DPlaceMilkPanel) {
    game.player().item[6002] = 4;
    return int16_t{6002};
}

PANEL_SETUP(DPlaceSkinPanel) {
    game.player().chapter = GameWorld::stageKey(1, 8);
    return true;
}

PANEL_SETUP(DplaceEatPanel) {
    return GameWorld::FruitData{1, GameWorld::Growth::VariationFruit};
}

PANEL_SETUP(DplaceAttGetPanel) {
    return GameWorld::FruitReword{{0, 100, 10}, GameWorld::Growth::VariationFruit, {1, 2}};
}

// A talent that has just risen to its third level.
PANEL_SETUP(TalentGetPanel) {
    game.player().Talent[1] = 3;
    return 1;
}
