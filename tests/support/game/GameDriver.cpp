#include "support/game/GameDriver.h"

#include "data/player/PlayerManager.h"
#include "frame/assets/UIManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "platform/core/Timers.h"

namespace support {

using namespace GameWorld;

GameDriver::GameDriver(const DriverOptions& options, const std::function<void(PlayerData&)>& prepare)
    : Driver(options) {
    const bool isRulesOnly = options.scene == kEmptyScene;
    if (isRulesOnly) {
        UIManager::hookIntoToolkit();
        DataManager::readData();
    }
    if (!stepUntil([] { return bool(DataManager::player); })) fail("The player record was never read");

    if (isRulesOnly || prepare) player().init();
    if (prepare) {
        prepare(player());
        DataManager::replacePlayer(DataManager::player);
    }
    if (isRulesOnly) {
        EquipManager::init();
        PlayerManager::startPowerTimer();
    }
    if (!stepUntil([] { return timers().isPending(&PlayerManager::onPowerTimer); })) fail("Loading never ended");
}

GameDriver::PlayerData& GameDriver::player() const {
    return *DataManager::player;
}

void GameDriver::setClock(DateTime localTime) {
    clocks().setWallClock(localTime.toSeconds(), clocks().utcOffset());
}

}  // namespace support
