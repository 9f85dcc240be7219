/*
 * Builds editions, the pairing of a catalog with the files of its bundles, and refuses those that
 * are not whole. The installed edition comes first; a cached update is then laid over it by
 * `updatedTo`, which opens each bundle and looks for its addresses. `checkWholeOver` goes further
 * and decodes the assets of bundles that the installed content lacks. Files are keyed by content
 * hash throughout, so unchanged bundles are shared between editions.
 */
#include "platform/assets/Edition.h"

#include <algorithm>
#include <set>

#include "platform/assets/Bundle.h"
#include "platform/core/Binary.h"
#include "platform/core/Lasting.h"
#include "platform/core/Log.h"
#include "platform/services/Digest.h"

namespace platform {
namespace {

struct Check {
    std::string prefix, suffix;
    ContentCheck check;
};
using Checks = std::vector<Check>;

[[noreturn]] void refuse(const Path& file) {
    fail("The content file {} is {}", file.string(), Files::exists(file) ? "damaged" : "missing");
}

void checkBundle(const Catalog::Entry& entry, const Path& file) {
    // Confirms the opening and the list of addresses, without decoding an asset.
    const Ref<Bundle> bundle = Bundle::open(file, entry.offset, entry.options.crc);
    if (!bundle) refuse(file);
    const bool isWhole = std::ranges::all_of(entry.addresses, [&](auto& address) { return bundle->contains(address); });
    // Unloaded before the verdict, so that a refusal does not leave the bundle open.
    bundle->unload();
    if (!isWhole) refuse(file);
}

void removeQuietly(const Path& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

// Reads the asset as `MountedBundle::decoded` does, but drops the result: what counts is whether
// something throws. An address without a decoder still goes through the registered checks.
void Edition::checkAsset(const Bundle& bundle, const std::string& address) {
    const Ref<Document> document = bundle.read(address);
    document->address_ = address;
    if (const AssetDecoder decode = findAssetDecoder(address)) decode(*document);
    for (const Check& check : lasting<Checks>()) {
        // Both ends must match: prefix "ui/" with suffix ".xml" takes "ui/menu.xml" but not
        // "ui/menu.png". An empty prefix or suffix matches every address.
        if (address.starts_with(check.prefix) && address.ends_with(check.suffix)) check.check(*document);
    }
}

bool registerContentCheck(std::string_view prefix, std::string_view suffix, ContentCheck check) {
    lasting<Checks>().push_back({std::string(prefix), std::string(suffix), check});
    return true;
}

Edition Edition::installedIn(const Path& folder) {
    Edition edition;
    // A file that cannot be read becomes empty bytes. These lack the signature, so decoding fails
    // below and `refuse` tells whether the file is missing or damaged.
    edition.catalogBytes = Files::read(folder / Catalog::kFileName, Catalog::kFileLimit).value_or(Bytes());
    edition.installedId = sha256Hex(textOf(edition.catalogBytes));
    try {
        edition.catalog = Catalog::decode(edition.catalogBytes);
    } catch (const DamagedData&) {
        refuse(folder / Catalog::kFileName);
    }
    for (const Catalog::Entry& entry : edition.catalog.bundles) {
        checkBundle(entry, folder / entry.fileName());
        // Installed files are named after the bundle, cached ones after the hash; this map hides
        // the difference from later code.
        edition.files[entry.options.hash] = folder / entry.fileName();
    }
    return edition;
}

std::optional<Edition> Edition::cachedOver(const Edition& installed) {
    // Without a data folder the cache path would be relative, and the removals below would act on
    // the working directory.
    if (Files::dataFolder().empty()) return std::nullopt;
    // What is staged was never checked: a run that stopped during an update left it.
    removeQuietly(stagingFolder());
    // The name contains the installed catalog's hash, so an update fetched over other installed
    // content is not found here.
    const Path cached = installed.cachedCatalogFile();
    std::optional<Bytes> bytes = Files::read(cached, Catalog::kFileLimit);
    if (!bytes) {
        // A catalog too large to read fails each start as surely as a damaged one, and holds its room meanwhile.
        if (Files::isLargerThan(cached, Catalog::kFileLimit)) {
            Log::warning("Dropping the cached content update: {} is too large", cached.string());
            removeQuietly(cacheFolder());
        }
        return std::nullopt;
    }
    try {
        Edition update = installed.updatedTo(std::move(*bytes));
        update.checkWholeOver(installed);
        return update;
    } catch (const std::runtime_error& error) {
        // Kept by an earlier edition of the game, or damaged since: it would fail each start, so it goes.
        Log::warning("Dropping the cached content update: {}", error.what());
        removeQuietly(cacheFolder());
        return std::nullopt;
    }
}

Edition Edition::updatedTo(Bytes newCatalog, const Path& folder) const {
    // The copy carries over `installedId` and all known files; the catalog is then replaced.
    Edition update = *this;
    update.catalog = Catalog::decode(newCatalog);
    update.catalogBytes = std::move(newCatalog);
    for (const Catalog::Entry& entry : update.catalog.bundles) {
        // `try_emplace` keeps a path that is already known. For a hash "ab12" among the installed
        // files that path stays; otherwise it becomes "ab12.bundle" in `folder`. Either way the
        // file is opened and checked.
        checkBundle(entry, update.files.try_emplace(entry.options.hash, bundleFileIn(folder, entry)).first->second);
    }
    return update;
}

void Edition::checkWholeOver(const Edition& installed) const {
    // The views point into the two catalogs, which outlive these sets.
    std::set<std::string_view> addresses, installedHashes;
    for (const Catalog::Entry& entry : catalog.bundles)
        addresses.insert(entry.addresses.begin(), entry.addresses.end());
    for (const Catalog::Entry& entry : installed.catalog.bundles) {
        installedHashes.insert(entry.options.hash);
        for (const std::string& address : entry.addresses) {
            // An update may add addresses or move them between bundles, but not lose one, since
            // the installed game may still ask for it.
            if (!addresses.contains(address)) fail("The content update lacks \"{}\"", address);
        }
    }
    for (const auto& [label, labelled] : catalog.labels) {
        for (const std::string& address : labelled) {
            if (!addresses.contains(address)) fail("The label {} of the content update names no asset", label);
        }
    }
    for (const Catalog::Entry& entry : catalog.bundles) {
        // Measured against the installed content, not the files at hand, so bundles kept from an
        // earlier update are decoded again.
        if (installedHashes.contains(entry.options.hash)) continue;
        // `updatedTo` has entered a file for each hash, so `at` finds it.
        const Path& file = files.at(entry.options.hash);
        const Ref<Bundle> bundle = Bundle::open(file, entry.offset, entry.options.crc);
        if (!bundle) refuse(file);
        for (const std::string& address : entry.addresses) {
            try {
                checkAsset(*bundle, address);
            } catch (const std::exception& error) {
                fail("The content update's \"{}\" is refused: {}", address, error.what());
            }
        }
        bundle->unload();
    }
}

Path Edition::cachedCatalogFile() const {
    return cacheFolder() / (installedId + ".catalog");
}

Path Edition::cacheFolder() {
    return Files::dataFolder() / "content-cache";
}

Path Edition::stagingFolder() {
    return cacheFolder() / "staging";
}

Path Edition::bundleFileIn(const Path& folder, const Catalog::Entry& entry) {
    // Naming by hash lets two versions of one bundle lie side by side. The catalog admits just
    // plain words as hashes, so the path cannot leave `folder`.
    return folder / (entry.options.hash + ".bundle");
}

}  // namespace platform
