#pragma once

#include <string>

#include "Game.h"
#include "platform/assets/Asset.h"

namespace GameWorld {

/// Loads that answer within the call, for bundles that are open or open at once.
class SyncAddressables {
public:
    using OnCallBack = Action;

    /// Registers the game's bundle providers and starts the asset system. It runs by itself in the first frame.
    static void Init();
    static bool Ready() { return s_Initialized; }

    /// Empty, with errors in the log, when the asset cannot be had now. It stays loaded for the run.
    /// `fun` is never called: the answer is the result.
    template <class T = Asset>
    static Ref<T> LoadAsset(const std::string& key, [[maybe_unused]] const OnCallBack& fun = {}) {
        return load(key).as<T>();
    }

private:
    static Ref<Asset> load(const std::string& key);

    static inline bool s_Initialized = false;
};

}  // namespace GameWorld
