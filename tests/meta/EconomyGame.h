#pragma once

#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "support/Driver.h"
#include "support/Process.h"

namespace support {

/// The running game with a player record that is ready to trade.
class EconomyGame : public Driver {
public:
    explicit EconomyGame(const DriverOptions& options = {}) : Driver(options) {
        using GameWorld::DataManager;
        EXPECT_TRUE(stepUntil([] { return DataManager::player && !DataManager::player->_new; }));
    }

    GameWorld::PlayerData& player() const { return *GameWorld::DataManager::player; }
};

}  // namespace support
