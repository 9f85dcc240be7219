#pragma once

#include <optional>
#include <string>

#include "Game.h"
#include "platform/core/Files.h"

namespace GameWorld::GameScripts::Proxies {

/// Takes the loaded object and the caller's user value. The object is `object.handle<Node>()` for a template,
/// `object.ref<SomeAsset>()` for anything else, and none when the load failed.
using LoadCallback = Callback<const Value&, const Value&>;

/// Takes the caller's user value, or nothing.
using DataCallback = Callback<const Value&>;

enum class LoadingPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

/// The game's way to its assets. Every callback runs in a later frame.
class AssetProxy {
public:
    /// Loads an asset, or makes a live copy of a template. The caller gives it back through `Destroy`; if the
    /// callback's owner has died by then, that is done for it.
    static void Load(const std::string& address, Value data, LoadCallback CallBack);

    /// A text asset, at once; nothing when it cannot be had.
    static std::optional<std::string> LoadConfig(const std::string& path);
    static std::optional<Bytes> LoadByte(const std::string& path);

    /// Gives back a node or an asset. A node that was not loaded is simply destroyed; none is ignored.
    static void Destroy(const Value& object);

    /// Adds a scene beside the others and registers it with `SceneManager`. One of the two callbacks runs.
    static void LoadScene(const std::string& address, Value data, DataCallback CallBack, DataCallback onFailed = {});
    /// For a scene that is not loaded, `onFailed` runs inside this call.
    static void UnloadScene(const std::string& address, Value data, DataCallback CallBack, DataCallback onFailed = {});

    /// Only recorded: there is no loading thread whose priority could change.
    static void SetLoadingPriority(LoadingPriority level) { loadingPriority_ = level; }
    static LoadingPriority loadingPriority() { return loadingPriority_; }

    /// These have no effect: updates are downloaded whole, by `AddressableUpdate`.
    static void RetryDownLoadAssets() {}
    static void BeginBGDownLoad(int) {}
    static void AbortBGDownLoad(int) {}

private:
    static inline LoadingPriority loadingPriority_ = LoadingPriority::Normal;
};

}  // namespace GameWorld::GameScripts::Proxies
