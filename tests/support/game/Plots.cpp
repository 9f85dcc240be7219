#include "support/game/Plots.h"

#include <vector>

#include "data/GlobalFunction.h"
#include "frame/assets/UIManager.h"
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

Ref<PlaceRenderItem> stationOf(Driver& driver, int plot) {
    bool loaded = false;
    UIManager::LoadUI("Simulation", {forever, [&loaded] { loaded = true; }});
    if (!driver.stepUntil([&loaded] { return loaded; }, 5)) platform::fail("The floors' package did not load");
    // A floor off the screen, kept for the rest of the test as the place screen keeps its own.
    static std::vector<Ref<PlaceRender>> floors;
    floors.push_back(makeRef<PlaceRender>());
    Ref<PlaceRenderItem> station = floors.back()->_item[0];
    station->update(0, plot);
    return station;
}

}  // namespace support
