/*
 * Starts the asset system and loads assets without waiting for them. A static initialiser
 * schedules Init, and the completion of the start-up sets the flag that Ready reports. After that,
 * load makes a request and reads its result straight away.
 */
#include "frame/assets/SyncAddressables.h"

#include "frame/assets/AssetBundleOffsetProvider.h"
#include "frame/assets/SyncBundleProvider.h"
#include "platform/assets/Assets.h"

namespace GameWorld {
namespace {

// Ahead of every component, whichever scene comes first.
[[maybe_unused]] const bool isInitScheduled = [] {
    pollEachFrame([] {
        SyncAddressables::Init();
        return true;
    });
    return true;
}();

}  // namespace

void SyncAddressables::Init() {
    // Both providers are registered before initialize, so that their names are known when the
    // asset system starts.
    registerBundleProvider("AssetBundleOffsetProvider", makeRef<AssetBundleOffsetProvider>());
    registerBundleProvider("SyncBundleProvider", makeRef<SyncBundleProvider>());
    assets().initialize({forever, [] { s_Initialized = true; }});
}

Ref<Asset> SyncAddressables::load(const std::string& key) {
    // This check and the next only log. The call goes on and request->asset alone decides the
    // result, so one failed load can log three errors.
    if (!Ready()) Log::error("Whoa there friend!  We haven't init'd yet!");
    const Ref<AssetRequest> request = assets().load(key);
    if (!request->isDone()) Log::error("Sync LoadAsset failed to load in a sync way!{}", key);
    if (!request->asset) {
        const std::string reason = request->error().empty() ? "" : " Exception: " + request->error();
        Log::error("Sync LoadAsset has null result {}{}", key, reason);
    }
    return request->asset;
}

}  // namespace GameWorld
