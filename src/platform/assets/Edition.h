#pragma once

#include <optional>

#include "platform/assets/Catalog.h"

namespace platform {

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

    /// Nothing when no whole and sound update is cached.
    static std::optional<Edition> cachedOver(const Edition& installed);

    /// The same installed content under another catalog. Throws unless each of its bundles is at hand or in the cache.
    Edition updatedTo(Bytes newCatalog) const;

    Path cachedCatalogFile() const;
    static Path cachedBundleFile(const Catalog::Entry& entry);
};

}  // namespace platform
