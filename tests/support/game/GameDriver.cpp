#include "support/game/GameDriver.h"

#include "data/player/PlayerManager.h"
#include "frame/assets/UIManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "platform/core/Timers.h"

namespace support {

using namespace GameWorld;

namespace {

constexpr uint8_t kCollectionClaimed = 10;

}  // namespace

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
        // A returning player has taken the parts of both gun collections as they came, so that their screens, which
        // the main menu opens by itself, stand only in the tests that ask for them.
        player()._coll = player()._coll1 = kCollectionClaimed;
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
