#pragma once

#include <optional>

#include "platform/assets/Bundle.h"
#include "platform/assets/Catalog.h"
#include "platform/assets/Request.h"

// How bundles get opened. The catalog names a provider for each bundle (content/bundles.xml), and the game registers
// its providers under those names. Bundles whose provider is not registered are opened at once by the standard one.
namespace platform {

struct BundleLocation {
    /// The path of the bundle's file. Updates are downloaded whole before they are used, so it is always local.
    std::string id;
    std::optional<BundleOptions> options;
    /// Where in the file the packer put the bundle.
    uint32_t offset = 0;
};

/// What a provider hands over: it holds the bundle open until the provider is told to release it.
class BundleResource : public Shared {
public:
    virtual Ref<Bundle> GetAssetBundle() const = 0;
};

struct DownloadStatus {
    int64_t totalBytes = 0;
    int64_t downloadedBytes = 0;
    bool isDone = false;
};

/// The asset system's request for one bundle. The provider completes it once, inside `Provide` or in a later frame.
class BundleRequest final : public Request {
public:
    explicit BundleRequest(BundleLocation location) : location_(std::move(location)) {}

    const BundleLocation& location() const { return location_; }
    const Ref<BundleResource>& resource() const { return resource_; }

    void complete(Ref<BundleResource> resource, bool succeeded, std::string error = {});

    /// A provider may set these to tell how far it is; progress runs from 0 to 1.
    std::function<float()> progress;
    std::function<DownloadStatus()> downloadStatus;

private:
    friend class MountedBundle;

    BundleLocation location_;
    Ref<BundleResource> resource_;
};

/// The standard provider, and the base of all others.
class BundleProvider : public Shared {
public:
    /// Runs when it is registered under `id`. A provider that answers false is not used.
    virtual bool Initialize(const std::string& id, const std::string& data);

    virtual void Provide(Ref<BundleRequest> request);

    /// Runs when nothing from the bundle is loaded any more, and after a failed request (whose resource may be empty).
    /// This version unloads the resource's bundle.
    virtual void Release(const BundleLocation* location, Ref<BundleResource> resource);
};

/// Serves the bundles that the catalog gives to `id`, from the next time each is opened.
void registerBundleProvider(const std::string& id, Ref<BundleProvider> provider, const std::string& data = {});

/// The provider registered under `id`, or else the standard one.
Ref<BundleProvider> findBundleProvider(const std::string& id);

/// A bundle on its way, for providers that do not block.
class BundleOpening final : public Request {
public:
    using Done = Callback<const BundleOpening&>;

    /// Empty until it has succeeded.
    Ref<Bundle> bundle;

    float progress() const { return isDone() ? 1.0f : 0.0f; }
};

/// As `Bundle::open`, at the start of the next frame.
Ref<BundleOpening> openBundleLater(const Path& file, uint32_t offset, uint32_t crc, const BundleOpening::Done& done);

/// Fetches the bundle whose URL is the location's id. It fails unless the file has the hash of the location's options.
Ref<BundleOpening> downloadBundle(const BundleLocation& location, BundleOpening::Done done = {});

}  // namespace platform
