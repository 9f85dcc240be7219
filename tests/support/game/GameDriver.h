#pragma once

#include "data/player/PlayerData.h"
#include "support/Driver.h"

namespace support {

/// Boots the game until the loading screen has gone and the player record is in use. With `kEmptyScene` it only loads
/// the record and starts the stamina tick, which is all that the rules need.
///
///     GameDriver game({}, [](PlayerData& player) { player.comguide = true; });
///     game.player().Money = 500;
class GameDriver : public Driver {
public:
    using PlayerData = GameWorld::GameScripts::Manager::PlayerData;

    /// `prepare` changes the record, a new player's or the saved one, before the first screen sees it.
    explicit GameDriver(const DriverOptions& options = {}, const std::function<void(PlayerData&)>& prepare = {});

    PlayerData& player() const;

    /// Moves the wall clock, as a night or the device's owner would.
    void setClock(platform::DateTime localTime);
};

}  // namespace support
