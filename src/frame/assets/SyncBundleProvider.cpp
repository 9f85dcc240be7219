/*
 * Turns a bundle's location into an open bundle. A local file is opened inside Provide, while a
 * remote one comes from the stored downloads or from a new download routine. Each of these ways
 * ends in complete, which wraps the bundle for the request.
 */
#include "frame/assets/SyncBundleProvider.h"

namespace GameWorld {

void SyncBundleProvider::Provide(Ref<BundleRequest> request) {
    const std::string& id = request->location().id;
    const bool isRemote = id.find("http:") != std::string::npos;
    if (!isRemote) {
        const Ref<Bundle> bundle = Bundle::open(id);
        if (!bundle) Log::error("the bundle failed {}", id);
        complete(*request, bundle);
    } else if (const auto downloaded = list.extract(id)) {
        // Extracting hands a stored bundle on once. Of three requests for one URL in turn, with no
        // release between, the first downloads, the second takes the stored bundle and the third
        // downloads again.
        complete(*request, downloaded.mapped());
    } else {
        routines().start(this, download(request));
    }
}

void SyncBundleProvider::Release(const BundleLocation* location, Ref<BundleResource> resource) {
    // An unloaded bundle holds nothing, so it must not be handed on.
    if (resource) std::erase_if(list, [&](const auto& entry) { return entry.second == resource->GetAssetBundle(); });
    BundleProvider::Release(location, resource);
}

// A failed bundle is wrapped as well; the flag is what tells the request that it failed.
void SyncBundleProvider::complete(BundleRequest& request, const Ref<Bundle>& bundle) {
    request.complete(makeRef<SyncAssetBundleResource>(bundle), bundle != nullptr);
}

// Takes the request by value, because the routine outlives Provide and needs its own reference
// across the wait.
Routine SyncBundleProvider::download(Ref<BundleRequest> request) {
    const Ref<BundleOpening> opening = downloadBundle(request->location());
    co_yield opening->untilDone();
    if (opening->succeeded()) {
        list.try_emplace(request->location().id, opening->bundle);
    } else {
        Log::error("the bundle failed :{}", opening->error());
    }
    complete(*request, opening->bundle);
}

}  // namespace GameWorld
