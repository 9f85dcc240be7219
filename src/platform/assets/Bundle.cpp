/*
 * Packs assets into one sealed block and reads them back by address. encode and readIndex are two
 * halves of one format: a count, then for each entry its address, tree flag, size and bytes, so a
 * change to one needs the same change in the other. fromBytes builds the index, and read makes a
 * new document from an entry.
 */
#include "platform/assets/Bundle.h"

#include "platform/assets/Seal.h"
#include "platform/assets/Xml.h"
#include "platform/core/Binary.h"

namespace platform {
namespace {

constexpr std::string_view kSignature = "overripe bundle 1\n";

}  // namespace

Ref<Bundle> Bundle::open(const Path& file, uint32_t offset, uint32_t crc) {
    std::optional<Bytes> bytes = Files::read(file, kFileLimit);
    return bytes ? fromBytes(std::move(*bytes), offset, crc) : nullptr;
}

Ref<Bundle> Bundle::fromBytes(Bytes bytes, uint32_t offset, uint32_t crc) {
    auto bundle = makeRef<Bundle>();
    // Moved in before the index is read, because the entries are views into these bytes.
    bundle->bytes_ = std::move(bytes);
    try {
        bundle->readIndex(offset);
        if (crc == 0 || crc == bundle->crc_) return bundle;
    } catch (const DamagedData&) {
        // The empty answer tells of it.
    }
    bundle->unload();
    return nullptr;
}

Bytes Bundle::encode(const Entries& entries) {
    BinaryWriter out;
    out.write<int32_t>(static_cast<int32_t>(entries.size()));
    for (const auto& [address, entry] : entries) {
        out.writeText(address);
        out.write<bool>(entry.isTree);
        out.write<int32_t>(static_cast<int32_t>(entry.bytes.size()));
        out.writeBytes(entry.bytes);
    }
    return seal(kSignature, out.bytes());
}

Ref<Document> Bundle::read(std::string_view address) const {
    const auto found = entries_.find(address);
    if (found == entries_.end()) fail("The bundle does not hold \"{}\"", address);
    const auto& [isTree, bytes] = found->second;
    if (isTree) return makeRef<Document>("", std::make_shared<const Element>(decodeTree(bytes)));
    // Both branches copy out of the bundle, so a document outlives unload.
    return makeRef<Document>(std::string(textOf(bytes)), nullptr);
}

void Bundle::unload() {
    // Entries go first, as their spans point into the bytes.
    entries_.clear();
    bytes_ = Bytes();
}

void Bundle::readIndex(uint32_t offset) {
    // An offset equal to the size passes and leaves unseal an empty span; a larger one would be
    // out of range for subspan.
    if (offset > bytes_.size()) throw DamagedData("The file ends before the bundle starts");
    const Unsealed unsealed = unseal(kSignature, ByteSpan(bytes_).subspan(offset));
    crc_ = unsealed.crc;
    BinaryReader in(unsealed.content);
    for (int left = in.readCount(); left > 0; --left) {
        Entry& entry = entries_[in.readText()];
        entry.isTree = in.read<bool>();
        entry.bytes = in.readBytes(in.readCount());
    }
}

}  // namespace platform
