#pragma once

namespace GameWorld::GameScripts::Manager {

/// "Singleton": one `T` for the run, made on first use. There is no way to reset it.
template <class T>
class Singtone {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

}  // namespace GameWorld::GameScripts::Manager
