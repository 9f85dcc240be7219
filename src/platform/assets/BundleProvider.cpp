/*
 * Finds the provider for a bundle, has it open the bundle, and turns its answer into a finished
 * request. Providers live in one lasting table by id, with a standard one for ids the table lacks.
 * `Provide` leads to `complete`, which ends the request; `Release` later gets back the resource
 * that `complete` stored.
 */
#include "platform/assets/BundleProvider.h"

#include "platform/core/Lasting.h"

namespace platform {
namespace {

struct Providers {
    std::map<std::string, Ref<BundleProvider>> byId;
    Ref<BundleProvider> standard = makeRef<BundleProvider>();
};

class OpenedFile final : public BundleResource {
public:
    explicit OpenedFile(Ref<Bundle> bundle) : bundle_(std::move(bundle)) {}
    Ref<Bundle> GetAssetBundle() const override { return bundle_; }

private:
    Ref<Bundle> bundle_;
};

}  // namespace

void BundleRequest::complete(Ref<BundleResource> resource, bool succeeded, std::string error) {
    // A second answer is dropped together with its resource, so users never see the bundle change
    // under them.
    if (isDone()) return;
    resource_ = std::move(resource);
    // The provider's word is not enough: a resource without a bundle is a failure too. The
    // resource stays stored even then, so that `Release` can be given it.
    if (succeeded && resource_ && resource_->GetAssetBundle()) return finish();
    finish(error.empty() ? "Cannot open the bundle " + location_.id : std::move(error));
}

bool BundleProvider::Initialize(const std::string& id, const std::string&) {
    return !id.empty();
}

void BundleProvider::Provide(Ref<BundleRequest> request) {
    const BundleLocation& location = request->location();
    const Ref<Bundle> bundle = Bundle::open(location.id, location.offset, location.options ? location.options->crc : 0);
    request->complete(makeRef<OpenedFile>(bundle), bundle != nullptr);
}

void BundleProvider::Release(const BundleLocation*, Ref<BundleResource> resource) {
    if (resource && resource->GetAssetBundle()) resource->GetAssetBundle()->unload();
}

void registerBundleProvider(const std::string& id, Ref<BundleProvider> provider, const std::string& data) {
    // A later provider under the same id replaces the earlier one.
    if (provider->Initialize(id, data)) lasting<Providers>().byId[id] = std::move(provider);
}

Ref<BundleProvider> findBundleProvider(const std::string& id) {
    const Providers& providers = lasting<Providers>();
    const auto found = providers.byId.find(id);
    return found != providers.byId.end() ? found->second : providers.standard;
}

Ref<BundleOpening> openBundleLater(const Path& file, uint32_t offset, uint32_t crc, const BundleOpening::Done& done) {
    auto opening = makeRef<BundleOpening>();
    pollEachFrame([=] {
        opening->bundle = Bundle::open(file, offset, crc);
        // An empty error text is what makes a request succeed.
        opening->finish(opening->bundle ? "" : "Cannot open the bundle " + file.string());
        done(*opening);
        return true;
    });
    return opening;
}

}  // namespace platform
