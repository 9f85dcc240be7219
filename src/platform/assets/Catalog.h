#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Files.h"

namespace platform {

/// What the catalog knows of a bundle's file.
struct BundleOptions {
    std::string hash;  ///< The SHA-256 of the whole file.
    uint32_t crc = 0;  ///< Of the bundle inside it.
    int64_t size = 0;
};

/// The index of a packed content folder.
struct Catalog {
    static constexpr std::string_view kFileName = "catalog.bin";
    /// A larger catalog is refused unread.
    static constexpr uint64_t kFileLimit = uint64_t{16} << 20;
    /// Holds the SHA-256 of the catalog's file, for a client to see cheaply whether it has changed.
    static constexpr std::string_view kHashFileName = "catalog.hash";

    struct Entry {
        std::string name;
        std::string provider;
        uint32_t offset = 0;  ///< Where in its file the bundle starts.
        BundleOptions options;
        std::vector<std::string> addresses;

        std::string fileName() const { return name + ".bundle"; }
    };

    std::vector<Entry> bundles;
    std::map<std::string, std::vector<std::string>, std::less<>> labels;

    Bytes encode() const;

    /// Throws `DamagedData`, also for a name or hash that could lead out of a folder.
    static Catalog decode(ByteSpan bytes);
};

}  // namespace platform
