#include "platform/assets/Edition.h"

#include <algorithm>

#include "platform/assets/Bundle.h"
#include "platform/core/Binary.h"
#include "platform/core/Log.h"
#include "platform/services/Digest.h"

namespace platform {
namespace {

Path cacheFolder() {
    return Files::dataFolder() / "content-cache";
}

[[noreturn]] void refuse(const Path& file) {
    fail("The content file {} is {}", file.string(), Files::exists(file) ? "damaged" : "missing");
}

void checkBundle(const Catalog::Entry& entry, const Path& file) {
    const Ref<Bundle> bundle = Bundle::open(file, entry.offset, entry.options.crc);
    if (!bundle) refuse(file);
    const bool isWhole = std::ranges::all_of(entry.addresses, [&](auto& address) { return bundle->contains(address); });
    bundle->unload();
    if (!isWhole) refuse(file);
}

}  // namespace

Edition Edition::installedIn(const Path& folder) {
    Edition edition;
    edition.catalogBytes = Files::read(folder / Catalog::kFileName, Catalog::kFileLimit).value_or(Bytes());
    edition.installedId = sha256Hex(textOf(edition.catalogBytes));
    try {
        edition.catalog = Catalog::decode(edition.catalogBytes);
    } catch (const DamagedData&) {
        refuse(folder / Catalog::kFileName);
    }
    for (const Catalog::Entry& entry : edition.catalog.bundles) {
        checkBundle(entry, folder / entry.fileName());
        edition.files[entry.options.hash] = folder / entry.fileName();
    }
    return edition;
}

std::optional<Edition> Edition::cachedOver(const Edition& installed) {
    if (Files::dataFolder().empty()) return std::nullopt;
    const Path cached = installed.cachedCatalogFile();
    std::optional<Bytes> bytes = Files::read(cached, Catalog::kFileLimit);
    if (!bytes) {
        if (Files::isLargerThan(cached, Catalog::kFileLimit))
            Log::warning("Ignoring {}: it is too large", cached.string());
        return std::nullopt;
    }
    try {
        return installed.updatedTo(std::move(*bytes));
    } catch (const std::runtime_error& error) {
        Log::warning("Ignoring the cached content update: {}", error.what());
        return std::nullopt;
    }
}

Edition Edition::updatedTo(Bytes newCatalog) const {
    Edition update = *this;
    update.catalog = Catalog::decode(newCatalog);
    update.catalogBytes = std::move(newCatalog);
    for (const Catalog::Entry& entry : update.catalog.bundles) {
        checkBundle(entry, update.files.try_emplace(entry.options.hash, cachedBundleFile(entry)).first->second);
    }
    return update;
}

Path Edition::cachedCatalogFile() const {
    return cacheFolder() / (installedId + ".catalog");
}

Path Edition::cachedBundleFile(const Catalog::Entry& entry) {
    return cacheFolder() / (entry.options.hash + ".bundle");
}

}  // namespace platform
