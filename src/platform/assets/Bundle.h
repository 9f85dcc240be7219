#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/assets/Asset.h"

namespace platform {

/// An open bundle: packed assets by address.
class Bundle final : public Shared {
public:
    struct Entry {
        bool isTree = false;  ///< Whether the bytes are those of `encodeTree`.
        ByteSpan bytes;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    /// A larger file is refused unread.
    static constexpr uint64_t kFileLimit = uint64_t{256} << 20;

    /// Opens the bundle that starts `offset` bytes into a file. Empty when there is no sound bundle at that place, or
    /// when `crc` is not 0 and not the bundle's.
    static Ref<Bundle> open(const Path& file, uint32_t offset = 0, uint32_t crc = 0);
    static Ref<Bundle> fromBytes(Bytes bytes, uint32_t offset = 0, uint32_t crc = 0);

    static Bytes encode(const Entries& entries);

    uint32_t crc() const { return crc_; }
    bool contains(std::string_view address) const { return entries_.contains(address); }

    /// A fresh copy of one asset as it was packed. Throws when it is not there.
    Ref<Document> read(std::string_view address) const;

    /// Frees its memory; it then holds nothing. Assets that were read from it last as long as they have owners.
    void unload();

private:
    void readIndex(uint32_t offset);

    Bytes bytes_;
    Entries entries_;
    uint32_t crc_ = 0;
};

}  // namespace platform
