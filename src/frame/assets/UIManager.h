#pragma once

#include <string>

#include "frame/assets/AssetProxy.h"

namespace platform {
class Asset;
}

namespace GameWorld::GameScripts::Manager {

/// Loads each UI package, with those it depends on, once in a run.
class UIManager {
public:
    /// Calls back with `data` once the package has been dealt with, also if it failed to load; inside this call when
    /// that has already happened.
    static void LoadUI(const std::string& package_name, DataCallback CallBack = {}, Value data = {});

    /// A file that belongs to a package, at once. Empty when it cannot be had.
    static Ref<Asset> LoadResource2(const std::string& name, const std::string& extension);

    /// Has the toolkit's images ask `LoadUI` for the packages that they lack.
    static void hookIntoToolkit();
};

}  // namespace GameWorld::GameScripts::Manager
