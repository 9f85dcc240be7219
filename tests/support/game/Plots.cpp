#include "support/game/Plots.h"

#include "data/GlobalFunction.h"
#include "platform/ui/Ui.h"

namespace support {

using namespace GameWorld;

Ref<FruitsData> ownPlot(PlayerData& player, int plot, int lv, int star, int starpor, bool planted) {
    constexpr int kHour = 3600;
    const int time = planted ? GlobalFunction::nowTime() - kHour : 0;
    auto data = makeRef<FruitsData>(1, time, lv, star, starpor, time, 0);
    player.fruitsData[plot] = data;
    return data;
}

Ref<PlaceRenderItem> stationOf(int plot) {
    // A station binds the children of a real floor, which its button keeps alive.
    ui::loadPackage("Simulation");
    const auto floor = makeRef<PlaceRender>();
    const Ref<PlaceRenderItem> station = floor->_item[0];
    station->_btn->_obj = floor;
    station->idx = 0;
    station->index = plot;
    return station;
}

}  // namespace support
