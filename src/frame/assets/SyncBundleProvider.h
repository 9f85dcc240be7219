#pragma once

#include "Game.h"
#include "platform/assets/BundleProvider.h"

namespace GameWorld {

/// Opens local bundle files within the call, from their first byte. Remote ones are downloaded.
class SyncBundleProvider final : public BundleProvider {
public:
    class SyncAssetBundleResource final : public BundleResource {
    public:
        explicit SyncAssetBundleResource(Ref<Bundle> bundle) : m_AssetBundle(std::move(bundle)) {}
        Ref<Bundle> GetAssetBundle() const override { return m_AssetBundle; }

    private:
        Ref<Bundle> m_AssetBundle;
    };

    void Provide(Ref<BundleRequest> request) override;
    void Release(const BundleLocation* location, Ref<BundleResource> resource) override;

private:
    static void complete(BundleRequest& request, const Ref<Bundle>& bundle);
    Routine download(Ref<BundleRequest> request);

    /// Downloaded bundles by URL. Each is handed to one more request.
    std::map<std::string, Ref<Bundle>> list;
};

}  // namespace GameWorld
