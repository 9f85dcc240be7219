#pragma once

#include <string_view>

#include "Game.h"

namespace GameWorld::GameScripts::Manager {

/// Utilities that the whole game shares.
class GlobalFunction {
public:
    /// Logs a diagnostic line, stamped with the seconds since the start and since the line before.
    static void print(std::string_view str);

private:
    static inline float _lastTime = 0;
};

}  // namespace GameWorld::GameScripts::Manager
