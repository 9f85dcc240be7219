/*
 * Shares one opened bundle among its users and caches the assets decoded from it. The first
 * `addUser` starts the provider and the last `dropUser` releases the bundle. Each `load` belongs
 * to a user added before it, and `release` gives back both. `keep` stands outside this count and
 * may read through a copy of its own.
 */
#include "platform/assets/MountedBundle.h"

namespace platform {

MountedBundle::MountedBundle(const Catalog::Entry& entry, const Path& file)
    : providerId_(entry.provider), location_{file.string(), entry.options, entry.offset} {}

Ref<BundleRequest> MountedBundle::addUser() {
    // Later users share the first one's request, even if it has already failed.
    if (users_++ > 0) return opening_;
    // Looked up at each new opening, so a provider registered meanwhile takes effect.
    provider_ = findBundleProvider(providerId_);
    opening_ = makeRef<BundleRequest>(location_);
    // A provider that throws must still end the request, or its users would wait forever. If it
    // had answered before throwing, this call changes nothing.
    if (!guarded([&] { provider_->Provide(opening_); })) opening_->complete(nullptr, false);
    return opening_;
}

void MountedBundle::dropUser() {
    if (--users_ > 0) return;
    // Cleared before the release, so that `readableBundle` no longer hands out this bundle.
    const Ref<BundleRequest> opening = std::exchange(opening_, nullptr);
    // A resource may hold its request, so the request lets go of it, and of whatever could have captured it.
    const Ref<BundleResource> resource = std::exchange(opening->resource_, nullptr);
    opening->progress = nullptr;
    opening->downloadStatus = nullptr;
    guarded([&] { provider_->Release(&location_, resource); });
}

Ref<Asset> MountedBundle::load(const std::string& address) {
    // Comes before the count, so a failed decoding leaves no load behind.
    Decoded& entry = decoded(address);
    ++entry.loads;
    return entry.asset;
}

bool MountedBundle::release(const Asset& asset) {
    const auto found = decoded_.find(asset.address());
    // Compares the object as well, because another bundle may have an asset of the same address.
    if (found == decoded_.end() || found->second.asset.get() != &asset || found->second.loads == 0) return false;
    // With two loads, the first release leaves one and the second erases the entry, unless `keep`
    // has marked it.
    if (--found->second.loads == 0 && !found->second.isKept) decoded_.erase(found);
    dropUser();
    return true;
}

int MountedBundle::loadCount(std::string_view address) const {
    const auto found = decoded_.find(address);
    return found != decoded_.end() ? found->second.loads : 0;
}

Ref<Asset> MountedBundle::keep(const std::string& address) {
    Decoded& entry = decoded(address);
    entry.isKept = true;
    return entry.asset;
}

MountedBundle::Decoded& MountedBundle::decoded(const std::string& address) {
    if (const auto found = decoded_.find(address); found != decoded_.end()) return found->second;
    const Ref<Document> document = readableBundle()->read(address);
    document->address_ = address;
    const AssetDecoder decode = findAssetDecoder(address);
    const Ref<Asset> asset = decode ? decode(*document) : Ref<Asset>(document);
    asset->address_ = address;
    // Stored once decoding has succeeded, so a throw leaves no empty entry. References into a
    // `std::map` survive later insertions.
    return decoded_[address] = {asset};
}

Ref<Bundle> MountedBundle::readableBundle() {
    if (opening_ && opening_->succeeded()) return opening_->resource()->GetAssetBundle();
    // Opened at most once successfully and then held, whatever the provider later releases.
    if (!ownCopy_) ownCopy_ = Bundle::open(location_.id, location_.offset, location_.options->crc);
    if (!ownCopy_) fail("Cannot open the bundle {}", location_.id);
    return ownCopy_;
}

}  // namespace platform
