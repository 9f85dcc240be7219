#pragma once

#include "Game.h"

namespace GameWorld {

/// The build mode. Content may set it with an asset "GameMode" that holds `<GameMode RELEASE="false" DEBUG="true"/>`.
struct GameMode {
    bool RELEASE = true;
    bool DEBUG = false;
};

class GameModeManager {
public:
    /// Read on first use and held for the run.
    static GameMode& Instance();
};

}  // namespace GameWorld
