#pragma once

#include "platform/assets/BundleProvider.h"

namespace platform {

/// One bundle of the catalog in use: who has it open, and the assets decoded from it. Internal to the asset system.
class MountedBundle final : public Shared {
public:
    MountedBundle(const Catalog::Entry& entry, const Path& file);

    const BundleLocation& location() const { return location_; }

    /// Counts one more user; the first has the provider open the bundle. The user waits for the answer.
    Ref<BundleRequest> addUser();
    /// The last user has the provider release it.
    void dropUser();

    /// The asset, counted as loaded once more. For a user whose request has succeeded. Throws.
    Ref<Asset> load(const std::string& address);
    /// Takes back one `load`, and the user that made it. False when that asset is not loaded from here.
    bool release(const Asset& asset);
    int loadCount(std::string_view address) const;

    /// The asset, kept for the rest of the run. It cannot wait, so it reads the file itself if the provider has not.
    Ref<Asset> keep(const std::string& address);

private:
    struct Decoded {
        Ref<Asset> asset;
        int loads = 0;
        bool isKept = false;
    };

    Decoded& decoded(const std::string& address);
    Ref<Bundle> readableBundle();

    std::string providerId_;
    BundleLocation location_;
    Ref<BundleProvider> provider_;
    Ref<BundleRequest> opening_;
    Ref<Bundle> ownCopy_;
    int users_ = 0;
    std::map<std::string, Decoded, std::less<>> decoded_;
};

}  // namespace platform
