#pragma once

#include "data/player/FruitsData.h"
#include "data/player/PlayerData.h"
#include "screens/progression/PlaceRender.h"
#include "support/Driver.h"

namespace support {

/// Gives the player a plot; a planted one was planted an hour ago.
GameWorld::Ref<GameWorld::FruitsData> ownPlot(GameWorld::PlayerData& player, int plot, int lv = 1, int star = 0,
                                              int starpor = 0, bool planted = true);

/// A station of a place floor that shows a plot, as the place screen hands it to the plot screens.
GameWorld::Ref<GameWorld::PlaceRenderItem> stationOf(Driver& driver, int plot);

}  // namespace support
