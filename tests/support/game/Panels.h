#pragma once

#include "support/game/GameDriver.h"
#include "ui/BasePanel.h"

namespace support {

/// Opens a panel and steps until its content is there. Throws when it does not open.
GameWorld::BasePanel& openPanel(Driver& driver, const std::string& name, const platform::Value& param = true);

/// Prepares the game for a panel, and answers the parameter to open it with.
using PanelSetup = platform::Value (*)(GameDriver& game);
bool registerPanelSetup(const std::string& name, PanelSetup setup);
/// For a panel whose content comes in over more than the second that `openForEveryone` waits, as a prize that a chest
/// reveals: how long it takes to settle.
bool registerPanelSettle(const std::string& name, float seconds);
/// Runs the panel's setup. Without one the parameter is true.
platform::Value setUpPanel(GameDriver& game, const std::string& name);

/// Runs `body` for each row of the panel table that has a screen, each in a process and data folder of its own; a row
/// without one must be locked above the last level. Only every `shards`th row from `shard` on, to share them out, and
/// only those named in OVERRIPE_PANELS ("DShopPanel,DMailMainPanel") when that is set.
void forEachPanel(const std::function<void(const std::string& name)>& body, int shard = 0, int shards = 1);
/// Boots the game for a player past every lesson who has cleared chapter 1, at the level that it brings and with some
/// gold and gems, opens the panel unlocked with its setup, and lets it settle for a second, and its numbers until they
/// stop counting. A tab opens on its page of its host, with its own
/// setup if it has one, else the host's.
void openForEveryone(const std::string& name, const std::function<void(GameDriver& game)>& look);
/// For a panel that `openForEveryone` opened and that has since hidden itself, as a banner does when its time is up:
/// opens it again, as it was opened, and answers whether it shows.
bool showAgain(GameDriver& game, const std::string& name);

}  // namespace support

/// Begins the body of a panel's `PanelSetup`, for the tests that open every panel.
#define PANEL_SETUP(Name)                                                                              \
    static ::platform::Value setUp##Name(::support::GameDriver& game);                                 \
    [[maybe_unused]] static const bool has##Name = ::support::registerPanelSetup(#Name, &setUp##Name); \
    static ::platform::Value setUp##Name([[maybe_unused]] ::support::GameDriver& game)
