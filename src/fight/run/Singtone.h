#pragma once

#include "platform/core/Lasting.h"

namespace GameWorld::GameScripts::Manager {

/// "Singleton": one `T` for the run, made on first use and never destroyed. There is no way to reset it.
template <class T>
class Singtone {
public:
    static T& Instance() { return platform::lasting<T>(); }
};

}  // namespace GameWorld::GameScripts::Manager
