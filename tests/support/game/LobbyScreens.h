#pragma once

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "support/game/GameDriver.h"

namespace support {

/// A test of screens between fights: a returning player of level 8 at stage 1-8 who owns the tea shop's first look,
/// with the gold and gems given, prepared further by the test. `start` waits for the lobby.
class LobbyScreenTest : public testing::Test {
protected:
    void start(int gold, int gems, const std::function<void(GameDriver::PlayerData&)>& prepare);

    std::optional<GameDriver> game;
};

}  // namespace support
