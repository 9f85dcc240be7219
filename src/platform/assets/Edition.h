#pragma once

#include <optional>

#include "platform/assets/Catalog.h"

namespace platform {

class Bundle;
class Document;

/// Looks at one asset of an update before the update is kept, as the code that reads it will, and throws to refuse
/// the update.
using ContentCheck = void (*)(const Document& asset);

/// Has every address that starts with `prefix` and ends in `suffix` checked by `check`. Answers true, so that it can
/// initialise a static.
bool registerContentCheck(std::string_view prefix, std::string_view suffix, ContentCheck check);

/// A catalog whose bundles have all been found sound: the installed content, or an update of it in the cache.
struct Edition {
    Catalog catalog;
    /// The hash of the installed catalog. An update holds only for the installed content it was fetched over.
    std::string installedId;
    /// The catalog's file as it was read.
    Bytes catalogBytes;
    /// The file of each bundle at hand, by its hash. It includes the installed bundles that an update has replaced.
    std::map<std::string, Path> files;

    /// Throws one line that names the missing or damaged file.
    static Edition installedIn(const Path& folder);

    /// Nothing when no whole and sound update is cached; one that is not is deleted. Empties the staging folder.
    static std::optional<Edition> cachedOver(const Edition& installed);

    /// The same installed content under another catalog. Throws unless each of its bundles is at hand or in
    /// `folder`, the cache by default.
    Edition updatedTo(Bytes newCatalog, const Path& folder = cacheFolder()) const;

    /// Reads and decodes every asset of each bundle that the installed content lacks, and has the content checks look
    /// at them. Throws one line that names the first fault, also when an address of the installed content is missing.
    void checkWholeOver(const Edition& installed) const;

    Path cachedCatalogFile() const;
    static Path cacheFolder();
    /// Where an update's downloads wait until it has been checked.
    static Path stagingFolder();
    static Path bundleFileIn(const Path& folder, const Catalog::Entry& entry);
    static Path cachedBundleFile(const Catalog::Entry& entry) { return bundleFileIn(cacheFolder(), entry); }

private:
    static void checkAsset(const Bundle& bundle, const std::string& address);
};

}  // namespace platform
